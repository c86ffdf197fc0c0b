#pragma once

// The tabs of the pack shop, written into its selectedTab before it is shown.
enum class InAppShopTabEnum { HotDeal = 0, Diamond = 1, Energy = 2, Cash = 3 };
