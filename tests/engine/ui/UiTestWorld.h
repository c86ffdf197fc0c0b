#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/TestWorld.h"

namespace testing_support {

// A fresh engine with an 800 x 600 screen and helpers to build UI in screen pixels.
class UiTestWorld : public TestWorld {
protected:
    UiTestWorld() { engine::Screen::SetResolution(800, 600); }

    static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rect anchored at its parent's centre, centred on `position` from there.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                           glm::vec2 position = glm::vec2(0.f),
                                           glm::vec2 size = {100.f, 100.f}) {
        auto* rect =
            engine::GameObject::Create(name, &parent->GetTransform())->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    template <class T>
    static T* Make(const std::string& name, engine::Component* parent, glm::vec2 position = glm::vec2(0.f),
                   glm::vec2 size = {100.f, 100.f}) {
        return MakeRect(name, parent, position, size)->GetGameObject().template AddComponent<T>();
    }

    static engine::EventSystem& Events() { return engine::EventSystem::Current(); }

    static void Click(glm::vec2 at) {
        Events().SetPointer(at, true);
        Events().SetPointer(at, false);
    }
};

}  // namespace testing_support
