#pragma once

#include <tuple>

#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"

// The player's vibration option and the haptic impacts behind it. A global service; the option is
// the preference int "GameVibrate" (1 on, 0 off, on when missing), read once at start-up and
// written on every change.
class VibrateService : public Vantor::Dravo::Runtime::IService<VibrateService>,
                       public Vantor::Dravo::Runtime::IInitialize<> {
public:
    static constexpr const char* kPrefKey = "GameVibrate";

    void OnInitialize() override;

    bool VibrateStatus() const { return vibrateOn; }
    // Stores the option; it does not vibrate.
    void SetVibrateStatus(bool value);

    // One haptic impact of that strength while the option is on; nothing otherwise.
    void VibrateLight();
    void VibrateMedium();
    void VibrateHeavy();

private:
    bool vibrateOn = false;

public:
    // Nothing of it is stored in the services list.
    static constexpr auto kJsonMembers = std::tuple{};
};
