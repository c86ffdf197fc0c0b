#include "game/data/tables/DataService.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"

void DataService::Register() {
    if (!Storage) {
        Storage = engine::Engine::Current().Assets().Load<DataStorage>(storagePath);
        if (!Storage) {
            throw std::runtime_error("the data storage '" + storagePath + "' did not load");
        }
    }
    IService<DataService>::Register();
}
