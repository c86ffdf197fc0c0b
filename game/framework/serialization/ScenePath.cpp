#include "game/framework/serialization/ScenePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

namespace Sarnel::Serialization {

std::string ScenePath::Of(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* node = object.GetTransform().Parent(); node; node = node->Parent()) {
        path = node->GetGameObject().Name() + "/" + path;
    }
    return path;
}

engine::GameObject* ScenePath::Find(const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes()) {
        for (engine::GameObject* root : scene->RootGameObjects()) {
            if (root->Name() != rootName) {
                continue;
            }
            if (slash == std::string::npos) {
                return root;
            }
            if (engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
                return &found->GetGameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace Sarnel::Serialization
