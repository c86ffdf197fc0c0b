#pragma once

#include "engine/math/Rect.h"

namespace engine {

// UI space (y up) rectangles are the engine's plain rectangles.
using UiRect = Rect;

}  // namespace engine
