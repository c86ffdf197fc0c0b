#include "game/utility/startup/GameTracker.h"

#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

namespace {

int PlayerExp() {
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    return saves && saves->PlayerSaveData ? saves->PlayerSaveData->GetCurrentExp() : 0;
}

}  // namespace

void GameTracker::ResetGameTracker_OnLoadToHome() {
    LevelToLoad = PlayerExp();
}

void GameTracker::ResetGameTracker_OnLoadNextLevel() {
    LevelToLoad = PlayerExp();
}
