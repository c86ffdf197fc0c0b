#include "game/content/GameServiceTypes.h"

#include "game/data/DataServices.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/utility/RegisterUtilityServiceTypes.h"

void RegisterGameServiceTypes() {
    framework::RegisterFrameworkServiceTypes();
    RegisterDataServices();
    RegisterUtilityServiceTypes();
}
