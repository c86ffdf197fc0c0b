#pragma once

// The store HUD's top bar, built in code as the store scene's template: the owner's store name,
// level and experience at the left with the shop buttons under them, the game day and clock in the
// centre with the open-store banner below, and the three currencies at the right on a canvas of
// their own, which shop screens lift above themselves.

namespace engine {
class Transform;
}

class TopBarCanvasController;
class ToastManager;

// Object names on the template, for the tutorials and for tests.
namespace TopBarNames {
inline constexpr const char* Canvas = "TopBarCanvas";
inline constexpr const char* Bar = "TopBar";
inline constexpr const char* RightSide = "TopBarRight";
inline constexpr const char* Cash = "TopCash";
inline constexpr const char* Diamond = "TopDiamond";
inline constexpr const char* Energy = "TopEnergy";
inline constexpr const char* Level = "TopExpLevel";
inline constexpr const char* Time = "TopTime";
inline constexpr const char* StoreState = "TopStoreState";
inline constexpr const char* PackShop = "IAPShopBtn";
inline constexpr const char* OrderShop = "ShopOrderBtn";
inline constexpr const char* PriceList = "AllPriceTagBtn";
inline constexpr const char* UpgradeShop = "ShopUpgradeBtn";
inline constexpr const char* DecorShop = "ShopDecorBtn";
}  // namespace TopBarNames

// Above the action buttons and below every popup. With a toast manager, its reward attractors are
// given their icons on the bar (cash, diamonds, energy, the level's star, the order shop's box).
TopBarCanvasController* BuildTopBar(engine::Transform* parent = nullptr, ToastManager* toasts = nullptr);
