#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Names the renderer understands; other names are kept and can be read back.
namespace shader_property {
inline constexpr std::string_view kColor = "_Color";                // vec4, base colour
inline constexpr std::string_view kTint = "_Tint";                  // vec4, multiplies the base colour
inline constexpr std::string_view kMainTex = "_MainTex";            // texture key
inline constexpr std::string_view kMainTexST = "_MainTex_ST";       // vec4: tiling xy, offset zw
inline constexpr std::string_view kOutlineWidth = "_OutlineWidth";  // float, % of viewport height
inline constexpr std::string_view kOutlineColor = "_OutlineColor";  // vec4
}  // namespace shader_property

// Named shader values: floats, vectors (colours are vectors) and texture keys. A material keeps
// its values in one; a renderer may carry another whose values override its materials' without
// copying them.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetColor(std::string_view name, const glm::vec4& value) { SetVector(name, value); }
    void SetTexture(std::string_view name, std::string_view textureKey);

    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<glm::vec4> FindVector(std::string_view name) const;
    std::optional<std::string_view> FindTexture(std::string_view name) const;

    // The stored value, or `fallback` when the name is not set.
    float GetFloat(std::string_view name, float fallback = 0.f) const {
        return FindFloat(name).value_or(fallback);
    }
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.f)) const {
        return FindVector(name).value_or(fallback);
    }
    glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.f)) const {
        return FindVector(name).value_or(fallback);
    }
    std::string GetTexture(std::string_view name) const {
        return std::string(FindTexture(name).value_or(""));
    }

    bool HasProperty(std::string_view name) const;
    bool IsEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

private:
    template <class T>
    struct Named {
        std::string name;
        T value;
    };
    // A handful of entries each: a flat list beats a map here.
    std::vector<Named<float>> floats_;
    std::vector<Named<glm::vec4>> vectors_;
    std::vector<Named<std::string>> textures_;
};

}  // namespace engine
