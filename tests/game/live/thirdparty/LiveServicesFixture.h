/*
 * Gives tests a set of outside services that write to a temporary folder, and reads those files
 * back as JSON. The constructor configures the services before publishing them, so the code under
 * test meets the short delays from the start. The destructor withdraws them in its body, while the
 * members still exist.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/platform/OutsideServices.h"
#include "engine/serial/Json.h"
#include "game/GameTestWorld.h"
#include "support/TempDirectory.h"

namespace testing_support {

// A run with the outside services published over a temporary data folder; the dependency check
// takes one second.
class LiveServicesFixture : public GameTestWorld {
protected:
    LiveServicesFixture() : services(folder.Path()) {
        engine::OutsideServiceSettings settings;
        settings.dependencyCheckSeconds = 1.0;
        settings.remoteFetchSeconds = 1.0;
        services.Configure(settings);
        engine::CurrentInstance<engine::OutsideServices>::Publish(&services);
    }
    ~LiveServicesFixture() override { engine::CurrentInstance<engine::OutsideServices>::Publish(nullptr); }

    void FailDependencies(int status) {
        // Edits a copy of the current settings, so the one-second delays set in the constructor
        // are kept.
        engine::OutsideServiceSettings settings = services.Settings();
        settings.dependencyStatus = status;
        services.Configure(settings);
    }

    std::vector<engine::Json> Lines(const char* file) const {
        std::vector<engine::Json> lines;
        // A file that does not exist leaves the stream in a failed state, so the loop ends at once
        // and the result is empty.
        std::ifstream in(folder / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(engine::Json::parse(line));
        }
        return lines;
    }
    std::vector<engine::Json> Events() const { return Lines(engine::OutsideServices::kAnalyticsFile); }

    // Declared before services: it must exist when services takes its path, and it is destroyed
    // after services.
    TempDirectory folder;
    engine::OutsideServices services;
};

}  // namespace testing_support
