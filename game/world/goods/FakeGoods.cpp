/*
 * Looks up the item row once at start and puts its textures on the body and, if there is one, the
 * face, through the same helper that real goods use.
 */
#include "game/world/goods/FakeGoods.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/world/goods/Goods.h"

void FakeGoods::Start() {
    const Item* items = Database::Get<Item>();
    const ItemData* row = items ? items->GetRowByID(itemID) : nullptr;
    if (!row) {
        engine::Log::Error("No goods item " + std::to_string(itemID) + " to show");
        return;
    }
    Goods::Texture(bodyRenderer.Get(), bodyBlock, row->BodyTexture);
    if (faceRenderer) {
        Goods::Texture(faceRenderer.Get(), faceBlock, row->FaceTexture);
    }
}
