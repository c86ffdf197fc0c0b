#pragma once

// A product on a shelf, in a carton or in a customer's hands: a small model textured from its item
// row through per-renderer property blocks, so every product shares one material.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/tables/ItemData.h"
#include "game/world/goods/IGoods.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/outline/IOutlineRenderer.h"

class Goods : public engine::Component, public IGoods, public IOutlineRenderer {
public:
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    // The label; optional.
    engine::Ref<engine::MeshRenderer> faceRenderer;
    engine::Ref<AdditionalOutlineMono> OutlineMono;
    float moveTime = 0.5f;
    float jumpPower = 0.3f;
    int jumpNum = 1;

    const ItemData* GetItemData() const override { return itemData ? &*itemData : nullptr; }
    // Textures the body with the row's BodyTexture and the face, when there is one, with its FaceTexture.
    void SetItemData(const ItemData& row) override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    void Move(PartitionSlot& slot) override;
    engine::Ref<IGoods> Self() override { return engine::Ref<IGoods>::Of(this, this); }

    void RenderOutline(bool active) override;
    bool IgnoreRaycast() const override { return ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) override { ignoreRaycast = ignore; }

    // Sets the texture as the renderer's main texture through its block, which keeps the renderer's
    // other block values.
    static void Texture(engine::MeshRenderer* renderer, engine::MaterialPropertyBlock& block,
                        const std::string& textureKey);
    // The slot jump shared by every goods kind: `item` is parented to the slot's placement and
    // tweens to its origin, full size and no rotation.
    static void JumpInto(engine::Transform& item, PartitionSlot& slot, float moveTime, float jumpPower,
                         int jumpNum, const engine::Component* target);

private:
    engine::MaterialPropertyBlock bodyBlock;
    engine::MaterialPropertyBlock faceBlock;
    std::optional<ItemData> itemData;
    bool ignoreRaycast = false;
};
