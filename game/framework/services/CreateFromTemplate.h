#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/services/ICreator.h"

namespace Vantor::Dravo::Runtime {

// Instantiates a template under a parent and hands out the new tree's T component (nullptr when its
// root has none). A parent destroyed in the meantime counts as none.
template <class T>
class CreateFromTemplate : public ICreator<T*> {
public:
    CreateFromTemplate() = default;
    CreateFromTemplate(engine::Prefab templateObject, engine::Transform* parent)
        : Template(std::move(templateObject)), Parent(parent ? &parent->GetGameObject() : nullptr) {}

    T* Create() override {
        engine::GameObject* instance = Template.Instantiate(Parent ? &Parent->GetTransform() : nullptr);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    engine::Prefab Template;
    engine::Ref<engine::GameObject> Parent;
};

}  // namespace Vantor::Dravo::Runtime
