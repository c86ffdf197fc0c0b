#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/serial/Json.h"

namespace BrasselSheets {

// Makes a table asset loadable from the catalog: the importer writes it as tables/<name>.json under
// the asset root, and it is found under the key Key(name).
class SheetAssetLoader {
public:
    static std::string Key(const std::string& tableName) { return "tables/" + tableName; }

    template <class TTable>
    static void Register(engine::AssetCatalog& catalog, const std::string& tableName) {
        catalog.RegisterLoader<TTable>([](const std::string& text, const std::string&) {
            auto table = std::make_shared<TTable>();
            engine::ReadInto(text, *table);
            return table;
        });
        catalog.RegisterFile(Key(tableName), Key(tableName) + ".json");
    }
};

}  // namespace BrasselSheets
