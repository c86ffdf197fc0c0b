#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/tables/DataStorage.h"
#include "game/framework/services/IService.h"

// The global service that holds the game's static tables for the whole run. The global-services list
// names its storage asset by catalogue key ("Storage"); the storage is loaded when the service is
// registered, so the tables are there before any service starts.
class DataService : public Vantor::Dravo::Runtime::IService<DataService> {
public:
    std::shared_ptr<DataStorage> Storage;

    // Loads the storage when none is set yet, then takes the service's slot. Throws
    // std::runtime_error when the storage does not load (the catalogue has logged why).
    void Register() override;

    const std::string& StoragePath() const { return storagePath; }

private:
    std::string storagePath{};

public:
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"Storage", &DataService::storagePath}};
};
