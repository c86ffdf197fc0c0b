#pragma once

namespace engine {
class AssetCatalog;
}

// Makes the game data known to the framework and the catalogue: the SaveDataService and the DataService among
// the service classes a global-services list may name, a loader for every static table (key "tables/<name>")
// and for the data storage, and the currency counters' value adapters. Call it after the catalogue's root is
// set and before the service bootstrap; a second call changes nothing.
void RegisterGameDataTypes(engine::AssetCatalog& catalog);
