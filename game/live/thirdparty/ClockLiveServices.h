#pragma once

// What the store's game clock asks of the live services: the automatic interstitial's timer and
// the "gameplay_start" report. A global service, bound to the clock's seam.

#include <tuple>

#include "game/framework/services/IService.h"
#include "game/world/clock/IClockLiveServices.h"

class ClockLiveServices : public Vantor::Dravo::Runtime::IService<IClockLiveServices>,
                          public IClockLiveServices {
public:
    void CheckFirstOpen() override;
    void ResetAutoInterCooldown() override;
    void SendGameplayStart(int levelId, int boosterCount) override;

    // Nothing of it is stored in the services list.
    static constexpr auto kJsonMembers = std::tuple{};
};
