#include "game/content/OutOfDiamondPopUpPrefab.h"

#include "engine/core/GameObject.h"
#include "game/content/SupplyPopUpTemplate.h"
#include "game/live/packs/Packs.h"
#include "game/ui/suggestsupply/OutOfDiamondPopUp.h"

engine::GameObject* BuildOutOfDiamondPopUp(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(OutOfDiamondPopUpNames::Root, parent);
    const SupplyPopUpParts parts = BuildSupplyPopUp(*root, {.title = "Out of diamonds",
                                                            .message = "Get more diamonds to keep going.",
                                                            .icon = "diamond",
                                                            .colour = 0x1FB5E8,
                                                            .costSprite = ""});
    auto* screen = root->AddComponent<OutOfDiamondPopUp>();
    parts.Wire(*screen);
    screen->packDiamonds = Packs::Diamonds(PackType::DiamondPack1);
    screen->packPriceLabel = Packs::PriceLabel(PackType::DiamondPack1);
    screen->packProductId = Packs::ProductId(PackType::DiamondPack1);
    return root;
}
