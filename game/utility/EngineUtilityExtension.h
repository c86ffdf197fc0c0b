#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/utility/PlaneEnum.h"

class EngineUtilityExtension {
public:
    EngineUtilityExtension() = delete;

    // The T of the collider's own object, else of the closest ancestor that has one; nullptr when
    // none up to the root has one.
    template <class T>
    static T* TryGetObjectOfType(const engine::Collider& checkingCol) {
        for (const engine::Transform* node = &checkingCol.GetTransform(); node; node = node->Parent()) {
            if (T* found = node->GetGameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // The direction with one axis dropped (Oxy drops z, Oxz drops y, Oyz drops x), normalised;
    // the zero vector when what is left is no longer than 0.00001.
    static glm::vec3 GetProjectedNormalizedDirection(const glm::vec3& direction, Utility::PlaneEnum axis);

    // Calls owner->handler on each click of the button while the owner lives; 0, adding nothing,
    // when the template left the button out.
    template <class T>
    static engine::UiListenerId ListenClick(const engine::Ref<engine::Button>& button, T* owner,
                                            void (T::*handler)()) {
        if (!button) {
            return 0;
        }
        engine::Ref<T> self(owner);
        return button->onClick.AddListener([self, handler] {
            if (self) {
                (self.Get()->*handler)();
            }
        });
    }
};
