#include "game/content/ShelfPriceTagPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/GameLayers.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/ShelfPriceTag.h"

namespace {

// Nearly the width of one slot, a little taller than its block letters need.
constexpr glm::vec2 kTagSize{0.2f, 0.09f};

}  // namespace

void BuildShelfPriceTag(engine::GameObject& level, HorizontalPartition& partition, float board, float front) {
    auto* object = engine::GameObject::Create(ShelfPriceTagNames::Tag, &level.GetTransform());
    object->SetLayer(GameLayers::IgnoreRaycast);
    // Hangs from the board's edge; a sprite faces -z, so it is turned round to face the shopper.
    object->GetTransform().SetLocalPosition({0.f, board - kTagSize.y * 0.5f + 0.02f, front + 0.004f});
    object->GetTransform().SetLocalRotation(engine::math::Euler({0.f, 180.f, 0.f}));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize(kTagSize);
    sprite->SetSortingOrder(1);
    object->SetActive(false);

    auto* tag = level.AddComponent<ShelfPriceTag>();
    tag->partition = &partition;
    tag->tag = sprite;
}
