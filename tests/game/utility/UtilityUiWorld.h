#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"

namespace testing_support {

// A fresh run with an 800 x 600 screen and a canvas over it, for the interface helpers.
class UtilityUiWorld : public GameTestWorld {
protected:
    UtilityUiWorld() {
        engine::Screen::SetResolution(800, 600);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // A rect centred on its parent's centre plus `position`.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                           glm::vec2 position = glm::vec2(0.f),
                                           glm::vec2 size = {100.f, 100.f}) {
        auto* rect =
            engine::GameObject::Create(name, &parent->GetTransform())->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
