#pragma once

#include <cstddef>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A flat picture in the world (decorations): a quad of Size() in the object's xy plane, facing
// -z, showing the sprite's texture times the colour, blended and seen from both sides. Unlit
// unless SetLit: a lit sprite is shaded by the scene's lights as a lit material is, about its
// front face's normal (-z), so a surface that must catch the light faces it. Higher sorting
// orders draw later (on top); equal orders draw far to near.
class SpriteRenderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // A TextureRegistry key; empty draws a plain quad of the colour.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string key) { sprite_ = std::move(key); }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& colour) { color_ = colour; }
    // World units before the transform's scale.
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool Lit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }

private:
    template <class>
    friend class RenderList;

    std::string sprite_;
    glm::vec4 color_{1.f};
    glm::vec2 size_{1.f};
    int sortingOrder_ = 0;
    bool lit_ = false;
    std::size_t renderSlot_ = 0;
};

}  // namespace engine
