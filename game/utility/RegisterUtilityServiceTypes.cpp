#include "game/utility/RegisterUtilityServiceTypes.h"

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/utility/VibrateService.h"

void RegisterUtilityServiceTypes() {
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<VibrateService>();
}
