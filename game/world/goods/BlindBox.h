#pragma once

// A goods item that is a sealed box until revealed; then it stands for the product drawn from it,
// spawned beside it while its own box model hides.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/tables/ItemData.h"
#include "game/world/carton/IBlindBox.h"
#include "game/world/goods/IGoods.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/outline/IOutlineRenderer.h"

class BlindBox : public engine::Component, public IGoods, public IOutlineRenderer, public IBlindBox {
public:
    // The box's own model.
    engine::Ref<engine::GameObject> Box;
    engine::Ref<AdditionalOutlineMono> OutlineMono;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    float moveTime = 0.5f;
    float jumpPower = 0.3f;
    int jumpNum = 1;

    // Before the reveal the box's own row, transform and self; after it the product's.
    const ::ItemData* GetItemData() const override;
    // Stores the box's own row and textures its body.
    void SetItemData(const ::ItemData& row) override;
    engine::Transform& GetTransform() override;
    // The jump of Goods::Move, made by the product once revealed; no sound.
    void Move(PartitionSlot& slot) override;
    engine::Ref<IGoods> Self() override;

    // The product with item id = the box's own id + additionalToIndex. A box revealed already, or one
    // whose product row or model is missing (logged), stays as it is.
    void Reveal(int additionalToIndex) override;
    // IBlindBox: as GetItemData.
    const ::ItemData* ItemData() const override { return GetItemData(); }
    // With an offset drawn from 1 to 5.
    void Reveal();
    bool Revealed() const { return revealed; }
    // The own row, whatever the reveal.
    const ::ItemData* OwnItemData() const { return itemData ? &*itemData : nullptr; }
    IGoods* RevealedGoods() const { return goods.Get(); }

    void RenderOutline(bool active) override;
    bool IgnoreRaycast() const override { return ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) override { ignoreRaycast = ignore; }

private:
    bool HasProduct() const { return revealed && goods; }

    engine::Ref<IGoods> goods;
    std::optional<::ItemData> itemData;
    engine::MaterialPropertyBlock bodyBlock;
    bool revealed = false;
    bool ignoreRaycast = false;
};
