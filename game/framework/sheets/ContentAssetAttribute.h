#pragma once

#include <string_view>

#include "game/framework/sheets/ImportType.h"

namespace BrasselSheets {

// The import mark of a table class, declared as
//   static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
//   "ID"};
// With a primary key, every row's cell in that column must hold a valid, unique key.
struct ContentAssetAttribute {
    constexpr explicit ContentAssetAttribute(BrasselSheets::ImportType importType) : ImportType(importType) {}
    constexpr ContentAssetAttribute(BrasselSheets::ImportType importType, std::string_view primaryKey)
        : ImportType(importType), PrimaryKey(primaryKey) {}

    BrasselSheets::ImportType ImportType;
    std::string_view PrimaryKey{};
    std::string_view PathNameKey{};
};

}  // namespace BrasselSheets
