#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"
#include "game/data/tables/AssistantInfo.h"
#include "game/data/tables/ISheetData.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The assistant avatars the player picks from, a data asset holding its rows in a private array.
class AssistantAvatar : public engine::DataAsset, public ISheetData<AssistantInfo> {
public:
    using Row = AssistantInfo;
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Magic};

    AssistantAvatar() = default;
    explicit AssistantAvatar(std::vector<AssistantInfo> rows) : infos(std::move(rows)) {}

    // None when no row has the id.
    const AssistantInfo* GetRowByID(int id) const override { return FindRow<&AssistantInfo::ID>(infos, id); }
    // The row's picture (a texture key); none when no row has the id.
    const std::string* GetSpriteByID(int id) const;
    // The row's name; empty when no row has the id.
    std::string GetNameByID(int id) const;

private:
    std::vector<AssistantInfo> infos;

public:
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"infos", &AssistantAvatar::infos}};
};
