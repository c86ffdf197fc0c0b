#pragma once

#include "engine/core/Component.h"

namespace Vantor::Core::Runtime {

// Fits the interface rectangle that carries it into the screen's safe area, on the sides named by
// `cutout`, once, when it is created (before every other component of its scene). Only handheld
// devices have cut-outs; elsewhere it does nothing.
class SafeArea : public engine::Component {
public:
    enum class Cutout : int { Top = 1, Down = 2, Left = 4, Right = 8 };

    static constexpr int kExecutionOrder = -9999;

    // No side by default.
    Cutout cutout{};

    void Awake() override { Execute(); }
    // Anchors the rect to the safe area's edges on the flagged sides and to the screen's edges on
    // the others, with no size offset. A screen without size (a minimised window) has no safe
    // area to fit: the rect stays as it is.
    void Execute();
};

constexpr SafeArea::Cutout operator|(SafeArea::Cutout a, SafeArea::Cutout b) {
    return static_cast<SafeArea::Cutout>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Vantor::Core::Runtime
