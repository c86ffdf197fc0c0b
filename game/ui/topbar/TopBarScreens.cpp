#include "game/ui/topbar/TopBarScreens.h"

#include <string>

#include "engine/core/Log.h"
#include "game/utility/UXUtility.h"

namespace {

// Plays the sound and opens the screen when its opener is there; else logs and does nothing.
template <class Opener, class... Args>
bool Open(Opener opener, const char* screen, const char* sound, Args... args) {
    if (!opener) {
        engine::Log::Warning(std::string("TopBar: the ") + screen + " is not in the game yet; nothing opens");
        return false;
    }
    if (sound) {
        UXUtility::PlaySfx(sound);
    }
    opener(args...);
    return true;
}

}  // namespace

bool TopBarScreens::OpenPackShop(InAppShopTabEnum selectedTab, const char* sound) {
    return Open(packShop.Get(), "pack shop", sound, selectedTab);
}

bool TopBarScreens::OpenOrderShop(const char* sound) {
    return Open(orderShop.Get(), "order shop", sound);
}

bool TopBarScreens::OpenUpgradeShop(int indexTabToOpen, const char* sound) {
    return Open(upgradeShop.Get(), "upgrade shop", sound, indexTabToOpen);
}

bool TopBarScreens::OpenDecorShop(const char* sound) {
    return Open(decorShop.Get(), "decoration shop", sound);
}

bool TopBarScreens::ShowLevelUp(int levelToShow) {
    return Open(levelUp.Get(), "level-up screen", nullptr, levelToShow);
}
