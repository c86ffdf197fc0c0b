#pragma once

#include <string>

#include "engine/runtime/Engine.h"
#include "game/framework/services/CreateFromTemplate.h"

namespace Vantor::Dravo::Runtime {

// A CreateFromTemplate whose template may be named by its catalogue key, looked up at construction.
template <class T>
class CreateFromCatalog : public ICreator<T*> {
public:
    CreateFromCatalog() = default;
    CreateFromCatalog(engine::Prefab templateObject, engine::Transform* parent)
        : creator_(std::move(templateObject), parent) {}
    CreateFromCatalog(const std::string& key, engine::Transform* parent)
        : creator_(engine::Engine::Current().Assets().GetPrefab(key), parent) {}

    T* Create() override { return creator_.Create(); }

private:
    CreateFromTemplate<T> creator_;
};

}  // namespace Vantor::Dravo::Runtime
