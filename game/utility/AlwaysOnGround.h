#pragma once

#include "engine/core/Component.h"

// Puts its object at a fixed world height whenever it is enabled (x and z stay).
class AlwaysOnGround : public engine::Component {
public:
    float height = 0.f;

    void OnEnable() override;
};
