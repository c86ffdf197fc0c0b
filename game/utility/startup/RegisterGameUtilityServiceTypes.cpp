#include "game/utility/startup/RegisterGameUtilityServiceTypes.h"

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/utility/startup/SceneLoaderService.h"

void RegisterGameUtilityServiceTypes() {
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<SceneLoaderService>();
}
