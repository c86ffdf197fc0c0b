#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace physics_test {

constexpr double kFixedStep = 0.02;  // one fixed step per frame

// Writes down every contact message its object receives, and can act on one.
class ContactRecorder : public engine::Component {
public:
    struct Event {
        std::string kind;  // "enter", "exit" or "collision"
        std::string other;
        int otherLayer = 0;
        glm::vec3 normal{0.f};  // first contact's normal, for collisions
        glm::vec3 relativeVelocity{0.f};
        glm::vec3 impulse{0.f};
        bool otherHasBody = false;
        std::size_t contacts = 0;
    };

    void OnTriggerEnter(engine::Collider& other) override {
        events.push_back({"enter", other.GetGameObject().Name(), other.Layer()});
        if (onTriggerEnter) {
            onTriggerEnter(other);
        }
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back({"exit", other.GetGameObject().Name(), other.Layer()});
    }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Event event{"collision", collision.GetGameObject().Name(), collision.collider->Layer()};
        event.normal = collision.contacts.empty() ? glm::vec3(0.f) : collision.contacts.front().normal;
        event.relativeVelocity = collision.relativeVelocity;
        event.impulse = collision.impulse;
        event.otherHasBody = collision.rigidbody != nullptr;
        event.contacts = collision.contacts.size();
        events.push_back(event);
    }

    int Count(const std::string& kind, const std::string& other = "") const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
            return e.kind == kind && (other.empty() || e.other == other);
        }));
    }

    std::vector<Event> events;
    std::function<void(engine::Collider&)> onTriggerEnter;
};

class PhysicsTest : public testing_support::TestWorld {
protected:
    // A box collider on a new object at `position`.
    static engine::BoxCollider* MakeBox(const std::string& name, const glm::vec3& position,
                                        const glm::vec3& size = glm::vec3(1.f), int layer = 0,
                                        bool trigger = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // A 20 x 1 x 20 floor whose top is at y = 0.
    static engine::BoxCollider* MakeFloor(int layer = 0) {
        return MakeBox("Floor", glm::vec3(0.f, -0.5f, 0.f), glm::vec3(20.f, 1.f, 20.f), layer);
    }

    // Fixed steps, one per frame.
    void StepPhysics(int steps = 1) { Step(steps, kFixedStep); }
};

}  // namespace physics_test
