#pragma once

namespace engine {

// A rectangle on a whole-number grid by its minimum corner and its size.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
