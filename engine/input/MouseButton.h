#pragma once

namespace engine {

// Mouse buttons, numbered as game code usually numbers them (0 left, 1 right, 2 middle).
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Back = 3, Forward = 4 };

}  // namespace engine
