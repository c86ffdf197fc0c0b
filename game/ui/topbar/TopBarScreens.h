#pragma once

// The screens the top bar opens: the pack shop on a tab, the order, upgrade and decoration shops
// and the level-up screen. They are built by their own families (the pack shop above this layer),
// so each is plugged in here where it is built, as an opener that sets the screen's field and
// shows it. A button whose screen is not plugged in opens nothing and logs that it is missing.

#include "game/framework/statics/StaticSlot.h"
#include "game/ui/topbar/InAppShopTabEnum.h"

class TopBarScreens {
public:
    TopBarScreens() = delete;

    static constinit inline framework::StaticSlot<void (*)(InAppShopTabEnum selectedTab)> packShop;
    static constinit inline framework::StaticSlot<void (*)()> orderShop;
    static constinit inline framework::StaticSlot<void (*)(int indexTabToOpen)> upgradeShop;
    static constinit inline framework::StaticSlot<void (*)()> decorShop;
    static constinit inline framework::StaticSlot<void (*)(int levelToShow)> levelUp;

    // Each returns whether its screen is there, after playing `sound` (none when empty) and opening
    // it; false after logging, with no sound.
    static bool OpenPackShop(InAppShopTabEnum selectedTab, const char* sound = nullptr);
    static bool OpenOrderShop(const char* sound = nullptr);
    static bool OpenUpgradeShop(int indexTabToOpen, const char* sound = nullptr);
    static bool OpenDecorShop(const char* sound = nullptr);
    static bool ShowLevelUp(int levelToShow);
};
