#pragma once

// The store scene's ad units, built before every other object of the scene: the banner at the
// bottom of the screen, the interstitial, the rewarded ad, the native interstitial with its
// full-screen display, and the native banner (kept hidden until something asks for it).

namespace AdUnitsNames {
inline constexpr const char* Canvas = "AdsCanvas";
inline constexpr const char* Banner = "banner";
inline constexpr const char* Inters = "inters";
inline constexpr const char* Reward = "reward";
inline constexpr const char* NativeInters = "native-inters-2";
inline constexpr const char* NativeBanner = "native-banner";
// The full-screen display of the native interstitial, inactive until one shows.
inline constexpr const char* NativeIntersDisplay = "NativeIntersDisplay";
}  // namespace AdUnitsNames

class AdNetworkBanner;

// Returns the banner.
AdNetworkBanner* BuildAdUnits();
