#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Sarnel::Serialization {

// How a stored holder names an engine object: the names from the scene root down, joined by '/'
// ("Store/Shelf 2/Level 0"). Names that contain '/' cannot be told apart and are not supported.
class ScenePath {
public:
    static std::string Of(const engine::GameObject& object);
    // The first match through the loaded scenes in load order, inactive objects included; nullptr
    // when nothing is at that path.
    static engine::GameObject* Find(const std::string& path);
};

}  // namespace Sarnel::Serialization
