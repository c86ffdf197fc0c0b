#include "game/content/OutOfEnergyPopUpPrefab.h"

#include "engine/core/GameObject.h"
#include "game/content/SupplyPopUpTemplate.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"

engine::GameObject* BuildOutOfEnergyPopUp(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(OutOfEnergyPopUpNames::Root, parent);
    const SupplyPopUpParts parts = BuildSupplyPopUp(*root, {.title = "Out of energy",
                                                            .message = "Top up your energy to keep going.",
                                                            .icon = "energy",
                                                            .colour = 0xF5B400,
                                                            .costSprite = "diamond"});
    auto* screen = root->AddComponent<OutOfEnergyPopUp>();
    screen->packageID = OutOfEnergyPopUpNames::PackageID;
    parts.Wire(*screen);
    return root;
}
