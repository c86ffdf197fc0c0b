/*
 * Looks at the level anew each frame and redraws the tag only when product, price or place has
 * changed. LateUpdate picks the first slot whose goods have a table row, SellingPrice resolves the
 * price, and Show compares the result with what it last drew.
 */
#include "game/world/shelf/ShelfPriceTag.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/ItemData.h"
#include "game/framework/services/Service.h"
#include "game/world/goods/IGoods.h"
#include "game/world/shelf/HorizontalPartition.h"

namespace {

constexpr glm::u8vec4 kTagColour{0xff, 0xf4, 0xc2, 255};

}  // namespace

float ShelfPriceTag::SellingPrice(int itemID, float marketPrice) {
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    // Written by the lookup, and used only when that reports success.
    float price = -1.f;
    if (saves && saves->ItemPriceData && saves->ItemPriceData->TryGetItemPrice(itemID, price)) {
        return price;
    }
    return marketPrice;
}

void ShelfPriceTag::LateUpdate() {
    if (!partition || !tag) {
        return;
    }
    for (const auto& slot : partition->slots) {
        const IGoods* goods = slot ? slot->HoldingGood() : nullptr;
        const ItemData* row = goods ? goods->GetItemData() : nullptr;
        if (row) {
            Show(row->ID, SellingPrice(row->ID, row->MarketPrice), slot->GetTransform().LocalPosition().x);
            return;
        }
    }
    // Passing the old x back makes the next call on an empty level match the stored state and
    // return early.
    Show(-1, -1.f, shownX);
}

void ShelfPriceTag::Show(int itemID, float price, float x) {
    // Exact float comparison works because the values are stored unchanged.
    if (itemID == shownItemID && price == shownPrice && x == shownX) {
        return;
    }
    shownItemID = itemID;
    shownPrice = price;
    shownX = x;
    engine::GameObject& object = tag->GetGameObject();
    if (itemID < 0) {
        shown.clear();
        object.SetActive(false);
        return;
    }
    shown = engine::NumberFormat::Composite("{0}{1:F2}", GameConst::CURRENCY_TYPE, price);
    // Drawn at the tag's shape, so the price is not stretched across it.
    const glm::vec2 size = tag->Size();
    // A tag 0.6 wide and 0.3 high gives a ratio of 2; a height of zero falls back to a square.
    tag->SetSprite(
        engine::TextureRegistry::PlateKey(size.y > 0.f ? size.x / size.y : 1.f, shown, kTagColour));
    glm::vec3 position = object.GetTransform().LocalPosition();
    position.x = x;
    object.GetTransform().SetLocalPosition(position);
    object.SetActive(true);
}
