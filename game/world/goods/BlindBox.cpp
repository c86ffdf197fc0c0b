/*
 * Acts as a goods item with two states. Until a reveal succeeds, the getters answer from the box
 * itself; afterwards they forward to the spawned product, so callers keep using the same object.
 * The switch is HasProduct(), which needs both the revealed flag and a live product reference.
 */
#include "game/world/goods/BlindBox.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/goods/Goods.h"
#include "game/world/shelf/PartitionSlot.h"

const ::ItemData* BlindBox::GetItemData() const {
    return HasProduct() ? goods->GetItemData() : OwnItemData();
}

void BlindBox::SetItemData(const ::ItemData& row) {
    // Changes the box's own row even after a reveal; the product keeps the row it was given in
    // Reveal.
    itemData = row;
    Goods::Texture(bodyRenderer.Get(), bodyBlock, row.BodyTexture);
}

engine::Transform& BlindBox::GetTransform() {
    return HasProduct() ? goods->GetTransform() : Component::GetTransform();
}

engine::Ref<IGoods> BlindBox::Self() {
    return HasProduct() ? goods->Self() : engine::Ref<IGoods>::Of(this, this);
}

void BlindBox::Move(PartitionSlot& slot) {
    Goods::JumpInto(GetTransform(), slot, moveTime, jumpPower, jumpNum, this);
    slot.SetHoldingGood(*this);
}

void BlindBox::Reveal() {
    Reveal(engine::Random::Range(1, 6));
}

void BlindBox::Reveal(int additionalToIndex) {
    if (revealed || !itemData) {
        engine::Log::Warning(revealed ? "This blind box is revealed already" : "This blind box has no item");
        return;
    }
    // Products sit at the ids right after the box's own: box 200 with offset 3 looks up row 203.
    const int productID = itemData->ID + additionalToIndex;
    const Item* items = Database::Get<Item>();
    const ::ItemData* row = items ? items->GetRowByID(productID) : nullptr;
    if (!row) {
        engine::Log::Error("No blind box product " + std::to_string(productID));
        return;
    }
    const auto prefab = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->VisualPath);
    engine::Transform* spawned =
        prefab ? PoolUtility::SpawnObject(*prefab, Component::GetTransform().Parent()) : nullptr;
    IGoods* product = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
    if (!product) {
        engine::Log::Error("No goods model " + row->VisualPath + " for blind box product " +
                           std::to_string(productID));
        // A model without an IGoods component goes back to the pool, and the box stays sealed so a
        // later call can try again.
        if (spawned) {
            PoolUtility::DeSpawnObject(spawned);
        }
        return;
    }
    // The spawned transform is reset in full, since a pooled object can still carry values from
    // its last use.
    spawned->SetLocalPosition(glm::vec3(0.f));
    spawned->SetLocalScale(glm::vec3(1.f));
    spawned->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    product->SetItemData(*row);
    goods = product->Self();
    // Set last, after every failure exit, so a failed attempt leaves the box answering for itself.
    revealed = true;
    if (Box) {
        Box->SetActive(false);
    }
}

void BlindBox::RenderOutline(bool active) {
    if (OutlineMono) {
        OutlineMono->RenderOutline(active);
    }
}
