#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {
namespace {

template <class List>
auto FindNamed(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.name == name; });
}

template <class List, class Value>
void SetNamed(List& list, std::string_view name, Value&& value) {
    if (auto found = FindNamed(list, name); found != list.end()) {
        found->value = std::forward<Value>(value);
    } else {
        list.push_back({std::string(name), std::forward<Value>(value)});
    }
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetNamed(floats_, name, value);
}

void MaterialPropertyBlock::SetVector(std::string_view name, const glm::vec4& value) {
    SetNamed(vectors_, name, value);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::string_view textureKey) {
    SetNamed(textures_, name, std::string(textureKey));
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view name) const {
    if (auto found = FindNamed(floats_, name); found != floats_.end()) {
        return found->value;
    }
    return std::nullopt;
}

std::optional<glm::vec4> MaterialPropertyBlock::FindVector(std::string_view name) const {
    if (auto found = FindNamed(vectors_, name); found != vectors_.end()) {
        return found->value;
    }
    return std::nullopt;
}

std::optional<std::string_view> MaterialPropertyBlock::FindTexture(std::string_view name) const {
    if (auto found = FindNamed(textures_, name); found != textures_.end()) {
        return std::string_view(found->value);
    }
    return std::nullopt;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return FindFloat(name) || FindVector(name) || FindTexture(name);
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
