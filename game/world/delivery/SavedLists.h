#pragma once

#include <string>

#include "engine/core/Log.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

// The running game's save records, for the id generators that read them themselves.
class SavedLists {
public:
    SavedLists() = delete;

    // Nullptr, with an error naming the caller, while no save service is registered.
    static SaveDataService* Saves(const std::string& caller) {
        auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
        if (!saves) {
            engine::Log::Error(caller + ": no save records to read ids from");
        }
        return saves;
    }
};
