#include "game/content/GameServiceTypes.h"

#include "game/data/DataServices.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"

void RegisterGameServiceTypes() {
    framework::RegisterFrameworkServiceTypes();
    RegisterDataServices();
}
