#include "game/tutorial/RegisterTutorialServiceTypes.h"

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/tutorial/TutorialService.h"

void RegisterTutorialServiceTypes() {
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<TutorialService>();
}
