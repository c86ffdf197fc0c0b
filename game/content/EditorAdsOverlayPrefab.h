#pragma once

// The templates of the editor ad services' overlays: a card with Succeed and Failed buttons over
// the whole screen for the interstitial and the rewarded video, a strip along the bottom for the
// banner. Each object carries its service, built with the same template to clone its overlay from.

#include "engine/assets/Prefab.h"

namespace EditorAdsOverlayNames {
inline constexpr const char* Succeed = "SucceedButton";
inline constexpr const char* Failed = "FailedButton";
}  // namespace EditorAdsOverlayNames

namespace EditorAdsOverlayPrefab {

// Just under the ad network's own ad screen.
inline constexpr int kSortingOrder = 29000;

const engine::Prefab& Interstitial();
const engine::Prefab& RewardedVideo();
const engine::Prefab& Banner();

}  // namespace EditorAdsOverlayPrefab
