#pragma once

#include "engine/core/Component.h"
#include "game/framework/uimanager/ILayout.h"

namespace Vantor::UIManager::Runtime {

// Lines the children up side by side, one own width apart, from the centre.
class HorizontalLayout : public engine::Component, public ILayout {
public:
    bool expandWidth = false;
    bool expandHeight = false;

    // Child i (every child counts; only rect ones move) is anchored at the centre at (i × own
    // width, 0) and takes the own width and height where the flags say so.
    void Reorder() override;
};

}  // namespace Vantor::UIManager::Runtime
