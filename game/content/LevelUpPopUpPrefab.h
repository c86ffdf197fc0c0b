#pragma once

// The level-up screen's template, built in code: the badge with the new level, the experience bar,
// the unlock lines from the shipped level table and the OK button.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LevelUpPopUpNames {
inline constexpr const char* Container = "PopupContainer";
inline constexpr const char* Badge = "LevelBadge";
inline constexpr const char* Fill = "ExpFill";
inline constexpr const char* Ok = "OkButton";
}  // namespace LevelUpPopUpNames

engine::GameObject* BuildLevelUpPopUp(engine::Transform* parent);
