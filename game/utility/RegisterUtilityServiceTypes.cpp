#include "game/utility/RegisterUtilityServiceTypes.h"

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/utility/VibrateService.h"
#include "game/utility/startup/SceneLoaderService.h"

void RegisterUtilityServiceTypes() {
    using Types = Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>;
    Types::Register<VibrateService>();
    Types::Register<SceneLoaderService>();
}
