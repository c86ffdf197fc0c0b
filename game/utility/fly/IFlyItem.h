#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

// A flying reward icon: placed and aimed by Init, then flown by StartTween.
class IFlyItem {
public:
    virtual ~IFlyItem() = default;

    virtual engine::GameObject& ItemObject() const = 0;
    // `sprite` may be empty (the icon keeps its own); `index` is the icon's place in its burst,
    // from 0; `startPos` is a world position.
    virtual void Init(const std::string& sprite, int index, const glm::vec3& startPos,
                      engine::Transform* target) = 0;
    // `callBack`, which may be empty, is told the icon's index when it arrives.
    virtual void StartTween(std::function<void(int)> callBack) = 0;
};
