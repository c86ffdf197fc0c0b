#pragma once

// How a screen wants the top bar while it is open: the whole bar above it, only the right side
// (the currencies) above it, or no bar at all.
enum class HighlightType { All = 0, RightSideOnly = 1, Hide = 2 };
