#include "game/data/DataServices.h"

#include "engine/serial/Json.h"
#include "game/data/SaveDataService.h"
#include "game/framework/serialization/EntryTypes.h"

void RegisterDataServices() {
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<SaveDataService>();
}
