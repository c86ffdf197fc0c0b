#pragma once

// The ad test panel, built in code as its template: one row per ad kind (reward, interstitial,
// native interstitial) with a dropdown of that kind's unit-table keys and a Show button, and the
// switches of the banner and the collapsible banner. A developer tool; no flow of the game opens it.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace AdTestPanelNames {
inline constexpr const char* Root = "AdTestPanel";
inline constexpr const char* RewardRow = "RewardRow";
inline constexpr const char* IntersRow = "IntersRow";
inline constexpr const char* NativeIntersRow = "NativeIntersRow";
inline constexpr const char* ShowButton = "ShowButton";
inline constexpr const char* BannerToggle = "BannerToggle";
inline constexpr const char* CollapsibleToggle = "CollapsibleToggle";
inline constexpr const char* ExpandedToggle = "ExpandedToggle";
inline constexpr const char* CloseButton = "CloseButton";
// The unit keys the banner switches drive.
inline constexpr const char* BannerKey = "banner";
inline constexpr const char* CollapsibleKey = "collapsible-banner";
}  // namespace AdTestPanelNames

namespace AdTestPanelPrefab {

// Over the popups and toasts, under the editor overlays and the ad screen.
inline constexpr int kSortingOrder = 4500;

engine::GameObject* Build(engine::Transform* parent = nullptr);

}  // namespace AdTestPanelPrefab
