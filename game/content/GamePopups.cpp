#include "game/content/GamePopups.h"

#include "engine/assets/Resources.h"
#include "game/content/LevelUpPopUpPrefab.h"
#include "game/content/OpenBlindBoxPopUpPrefab.h"
#include "game/live/ads/ThirdPartyPersistent.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"

void RegisterGamePopups() {
    engine::Resources::Register(Popups::leveluppopup.Path(), &BuildLevelUpPopUp);
    engine::Resources::Register(Popups::openblindboxpopup.Path(), &BuildOpenBlindBoxPopUp);
    ScreenAds::ShowInterAds = [] { ThirdPartyPersistent::Instance()->ShowInterAds(); };
}
