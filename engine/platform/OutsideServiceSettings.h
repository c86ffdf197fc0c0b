#pragma once

// How the stand-ins of the phone's outside services behave in this run.

#include <optional>
#include <string>
#include <tuple>

#include "engine/serial/JsonMember.h"

namespace engine {

struct OutsideServiceSettings {
    // What the dependency check completes with: 0 is available, anything else a failure.
    int dependencyStatus = 0;
    double dependencyCheckSeconds = 0.5;
    bool remoteFetchSucceeds = true;
    double remoteFetchSeconds = 1.0;

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"dependencyStatus", &OutsideServiceSettings::dependencyStatus},
                   JsonMember{"dependencyCheckSeconds", &OutsideServiceSettings::dependencyCheckSeconds},
                   JsonMember{"remoteFetchSucceeds", &OutsideServiceSettings::remoteFetchSucceeds},
                   JsonMember{"remoteFetchSeconds", &OutsideServiceSettings::remoteFetchSeconds}};
};

// What the command line asked of this run; each given one wins over the settings file.
struct OutsideServiceOverrides {
    std::optional<int> dependencyStatus;
    std::optional<bool> remoteFetchSucceeds;
};

}  // namespace engine
