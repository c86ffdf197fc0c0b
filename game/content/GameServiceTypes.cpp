#include "game/content/GameServiceTypes.h"

#include "engine/runtime/Engine.h"
#include "game/data/RegisterGameDataTypes.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/live/RegisterLiveServiceTypes.h"
#include "game/tutorial/RegisterTutorialServiceTypes.h"
#include "game/utility/RegisterUtilityServiceTypes.h"

void RegisterGameServiceTypes() {
    framework::RegisterFrameworkServiceTypes();
    RegisterGameDataTypes(engine::Engine::Current().Assets());
    RegisterUtilityServiceTypes();
    RegisterTutorialServiceTypes();
    RegisterLiveServiceTypes();
}
