#pragma once

// The global service that brings up the outside services of the phone for the run: their
// settings and remote values from the asset catalogue, the start-up components that check, set up
// and fetch them, the listener that reports the tutorials' progress, and the ad network's manager
// with the run's own ad units.

#include <memory>
#include <string>
#include <tuple>

#include "engine/platform/OutsideServices.h"
#include "engine/serial/JsonMember.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"

// Uses the outside services that the application published (it knows the data folder and the
// command line); without them, as in a test run, it makes its own that keep nothing on disk.
class LiveServices : public Vantor::Dravo::Runtime::IService<LiveServices>,
                     public Vantor::Dravo::Runtime::IInitialize<LiveServices> {
public:
    ~LiveServices() override;

    void OnInitialize(engine::GameObject* context) override;

    // The app-open unit of every return to the app, kept for the whole run.
    static constexpr const char* kAppOpenKey = "app-open";

    std::string settingsKey = "Assets/Live/OutsideServices.asset";
    std::string remoteValuesKey = "Assets/Live/RemoteConfig.asset";

private:
    void Configure(engine::OutsideServices& services);

    std::unique_ptr<engine::OutsideServices> owned_;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"Settings", &LiveServices::settingsKey},
                   engine::JsonMember{"RemoteValues", &LiveServices::remoteValuesKey}};
};
