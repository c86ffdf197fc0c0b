#pragma once

// The time of day as the store sees it. The clock itself is only ever Day or Night; Dusk is only
// ever announced, at 17:00.
enum class DayState { Day = 0, Dusk = 1, Night = 2 };
