#pragma once

#include <string>
#include <tuple>

#include "game/data/tables/ItemType.h"
#include "game/framework/sheets/ContentMember.h"

// A goods item: a product, or a blind box whose possible contents are the rows that follow it. Its
// licence unlocks it; UnitBoughtPrice is the cost of one unit (the base of profit), MarketPrice the
// sale price while the player has set none. The last four are catalogue keys: the model, its body and
// face textures and the shop icon.
struct ItemData {
    int ID = 0;
    ItemType Type = ItemType::Item;
    int LicenseID = 0;
    std::string Name{};
    float UnitBoughtPrice = 0.f;
    float MarketPrice = 0.f;
    std::string VisualPath{};
    std::string BodyTexture{};
    std::string FaceTexture{};
    std::string ShopIcon{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ItemData::ID},
                   BrasselSheets::ContentMember{"Type", &ItemData::Type},
                   BrasselSheets::ContentMember{"LicenseID", &ItemData::LicenseID},
                   BrasselSheets::ContentMember{"Name", &ItemData::Name},
                   BrasselSheets::ContentMember{"UnitBoughtPrice", &ItemData::UnitBoughtPrice},
                   BrasselSheets::ContentMember{"MarketPrice", &ItemData::MarketPrice},
                   BrasselSheets::ContentMember{"VisualPath", &ItemData::VisualPath},
                   BrasselSheets::ContentMember{"BodyTexture", &ItemData::BodyTexture},
                   BrasselSheets::ContentMember{"FaceTexture", &ItemData::FaceTexture},
                   BrasselSheets::ContentMember{"ShopIcon", &ItemData::ShopIcon}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
