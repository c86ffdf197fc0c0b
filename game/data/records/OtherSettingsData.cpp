#include "game/data/records/OtherSettingsData.h"

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<OtherSettingsData>;

void OtherSettingsData::Init() {
    prefString = "OtherSettingsDataSave";
    BaseObjectData::Init();
}

void OtherSettingsData::SaveSensitivity(float value) {
    cameraSensitivity = value > 1.f ? 1.f : value > 0.f ? value : 0.f;
    Save();
}

void OtherSettingsData::SetFastOpenBlindBoxState(bool value) {
    fastOpenBlindBox = value;
    Save();
}
