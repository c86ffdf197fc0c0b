#pragma once

// Which axes an on-screen stick reports.
enum class AxisOptions : int {
    Both = 0,
    Horizontal = 1,
    Vertical = 2,
};
