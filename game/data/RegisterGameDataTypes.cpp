#include "game/data/RegisterGameDataTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/serial/Json.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Adapter_Cash_Text.h"
#include "game/data/currency/Adapter_Diamond_Text.h"
#include "game/data/currency/Adapter_Energy_Text.h"
#include "game/data/tables/DataService.h"
#include "game/data/tables/DataStorage.h"
#include "game/data/tables/GameTables.h"
#include "game/framework/adapters/Adapter.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/sheets/SheetAssetLoader.h"

void RegisterGameDataTypes(engine::AssetCatalog& catalog) {
    using ServiceTypes = Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>;
    ServiceTypes::Register<SaveDataService>();
    ServiceTypes::Register<DataService>();

    // The storage names its tables by key; only the game's own tables load from it.
    using LoadTable = std::function<std::shared_ptr<ISheetData<>>()>;
    auto tables = std::make_shared<std::map<std::string, LoadTable>>();
    GameTables::ForEach([&]<class Table>(std::type_identity<Table>, const std::string& name) {
        BrasselSheets::SheetAssetLoader::Register<Table>(catalog, name);
        const std::string key = BrasselSheets::SheetAssetLoader::Key(name);
        (*tables)[key] = [&catalog, key] { return std::shared_ptr<ISheetData<>>(catalog.Load<Table>(key)); };
    });
    catalog.RegisterLoader<DataStorage>([tables](const std::string& text, const std::string&) {
        auto storage = std::make_shared<DataStorage>();
        engine::ReadInto(text, *storage);
        storage->OnAfterDeserialize([&tables](const std::string& key) -> std::shared_ptr<ISheetData<>> {
            const auto found = tables->find(key);
            return found == tables->end() ? nullptr : found->second();
        });
        return storage;
    });

    using Vantor::Quellan::Runtime::Adapter;
    Adapter::Register<Adapter_Cash_Text>(catalog);
    Adapter::Register<Adapter_Diamond_Text>(catalog);
    Adapter::Register<Adapter_Energy_Text>(catalog);
}
