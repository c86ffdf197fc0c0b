#pragma once

// The store scene's popup root, under which the popup screens are created.

namespace engine {
class Transform;
}

namespace Vantor::UIManager::Runtime {
class PopupManager;
}

namespace PopupsNames {
inline constexpr const char* Root = "[Popups]";
}  // namespace PopupsNames

// Registers the screen templates at their catalogue paths (a scene built again registers them
// again), then makes the popup root that the screens are created under.
Vantor::UIManager::Runtime::PopupManager* BuildPopups(engine::Transform* parent = nullptr);
