#pragma once

// The store scene's popup root and the templates of the popup screens it shows, built in code.

namespace engine {
class Transform;
}

namespace Vantor::UIManager::Runtime {
class PopupManager;
}

namespace PopupsNames {
inline constexpr const char* Root = "[Popups]";
// Object names on the level-up template.
inline constexpr const char* LevelUpContainer = "PopupContainer";
inline constexpr const char* LevelUpBadge = "LevelBadge";
inline constexpr const char* LevelUpFill = "ExpFill";
inline constexpr const char* LevelUpOk = "OkButton";
}  // namespace PopupsNames

// Registers the screen templates at their catalogue paths (a scene built again registers them
// again), then makes the popup root that the screens are created under and that opens the
// level-up screen on a level gain.
Vantor::UIManager::Runtime::PopupManager* BuildPopups(engine::Transform* parent = nullptr);

// The level-up screen's template at Popups::leveluppopup's path, with the shipped level table.
void RegisterLevelUpPopUpTemplate();
