#pragma once

enum class VibrateStyle {
    Light = 0,
    Medium = 1,
    Heavy = 2,
};
