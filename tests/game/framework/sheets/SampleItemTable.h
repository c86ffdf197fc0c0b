#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EnumMember.h"
#include "engine/math/Color32.h"
#include "game/framework/sheets/ASheetSO.h"
#include "game/framework/sheets/ContentAssetAttribute.h"
#include "game/framework/sheets/ContentMember.h"

// A small table of the kind the game's tables are, for the sheet import tests.
enum class SampleKind { Item = 0, BlindBox = 1 };

constexpr auto EnumMembers(SampleKind) {
    return std::array{engine::EnumMember<SampleKind>{"Item", SampleKind::Item},
                      engine::EnumMember<SampleKind>{"BlindBox", SampleKind::BlindBox}};
}

struct SampleItem {
    int ID = 0;
    std::string Name;
    SampleKind Type = SampleKind::Item;
    float UnitBoughtPrice = 0.f;
    glm::vec2 GridSize{0.f};
    std::vector<int> Rates;
    bool EasyPayment = false;
    engine::Color32 Tint;

    static constexpr auto kContent = std::tuple{
        BrasselSheets::ContentMember{"ID", &SampleItem::ID},
        BrasselSheets::ContentMember{"Name", &SampleItem::Name},
        BrasselSheets::ContentMember{"Type", &SampleItem::Type},
        BrasselSheets::ContentMember{"UnitBoughtPrice", &SampleItem::UnitBoughtPrice, {.Alias = "Price"}},
        BrasselSheets::ContentMember{"GridSize", &SampleItem::GridSize},
        BrasselSheets::ContentMember{"Rates", &SampleItem::Rates, {.Delimiter = ";"}},
        BrasselSheets::ContentMember{"EasyPayment", &SampleItem::EasyPayment},
        BrasselSheets::ContentMember{"Tint", &SampleItem::Tint}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};

class SampleItemTable : public BrasselSheets::ASheetSO<SampleItem> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};

    const SampleItem* GetRowByID(int id) const {
        for (const SampleItem& row : Collection) {
            if (row.ID == id) {
                return &row;
            }
        }
        return nullptr;
    }
};
