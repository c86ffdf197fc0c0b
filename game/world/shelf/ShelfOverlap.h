#pragma once

// The carried-shelf overlap trigger's object, which sits apart from the shelf body (on its own
// layer): it hands its trigger contacts to the shelf.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class ShelfOverlap : public engine::Component {
public:
    engine::Ref<engine::Component> shelf;

    void OnTriggerEnter(engine::Collider& other) override {
        if (shelf) {
            shelf->OnTriggerEnter(other);
        }
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (shelf) {
            shelf->OnTriggerExit(other);
        }
    }
};
