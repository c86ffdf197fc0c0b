#include "engine/core/Object.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeState.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    DestroyQueue* destroys = CurrentInstance<DestroyQueue>::Find();
    if (!destroys) {
        object->DestroyNow();
        return;
    }
    destroys->Add(*object, CurrentInstance<TimeState>::Get().time + std::max(delaySeconds, 0.f));
}

void Object::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) {
        object->DestroyNow();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            gameObject = &component->GetGameObject();
        } else {
            return;
        }
    }
    GameObject& root = gameObject->GetTransform().Root().GetGameObject();
    Scene& persistent = CurrentInstance<SceneManager>::Get().PersistentScene();
    Scene& current = root.GetScene();
    if (&current == &persistent) {
        return;
    }
    root.GetTransform().Detach();
    current.MoveTree(root, persistent);
    root.GetTransform().SiblingList().push_back(&root.GetTransform());
}

}  // namespace engine
