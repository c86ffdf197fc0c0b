#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"
#include "game/data/tables/ISheetData.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The base of the six decoration tables: data assets holding their rows in a private array, looked up
// by ID (none when no row has it).
template <class T>
class DecorTable : public engine::DataAsset, public ISheetData<T> {
public:
    using Row = T;
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Magic};

    DecorTable() = default;
    explicit DecorTable(std::vector<T> rows) : Collection(std::move(rows)) {}

    const std::vector<T>& AllInfos() const { return Collection; }

    const T* GetRowByID(int id) const override { return this->template FindRow<&T::ID>(Collection, id); }

private:
    std::vector<T> Collection;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"Collection", &DecorTable::Collection}};
};
