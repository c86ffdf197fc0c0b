#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"

// Two player options, under "OtherSettingsDataSave": the camera sensitivity (0 to 1) and whether the
// blind-box screen skips the box's opening animation.
class OtherSettingsData : public BaseObjectData<OtherSettingsData> {
public:
    float cameraSensitivity = 0.5f;
    bool fastOpenBlindBox = false;

    void Init() override;

    // Clamped to 0..1 (not a number counts as 0); saves.
    void SaveSensitivity(float value);
    float GetSensitivity() const { return cameraSensitivity; }

    void SetFastOpenBlindBoxState(bool value);
    bool FastOpenBlindBox() const { return fastOpenBlindBox; }

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"cameraSensitivity", &OtherSettingsData::cameraSensitivity},
                   engine::JsonMember{"fastOpenBlindBox", &OtherSettingsData::fastOpenBlindBox}};
};

extern template class BaseObjectData<OtherSettingsData>;
