#pragma once

// The store HUD's control panel and prompt holder, built in code as the store scene's template.

#include <vector>

#include "game/ui/interact/InteractUI.h"

namespace engine {
class Transform;
}

class ControlPanel;

// Object names on the template, for the tutorials' DeativeAll lists and for tests.
namespace ControlPanelNames {
inline constexpr const char* Canvas = "ControlPanelCanvas";
inline constexpr const char* Panel = "ControlPanel";
inline constexpr const char* JumpGroup = "JumpGroup";
inline constexpr const char* HandGroup = "HandGroup";
inline constexpr const char* ThrowGroup = "ThrowGroup";
inline constexpr const char* DropGroup = "DropGroup";
inline constexpr const char* BoxStateGroup = "BoxStateGroup";
inline constexpr const char* BlindBoxGroup = "BlindBoxGroup";
}  // namespace ControlPanelNames

// A screen canvas (1920 x 1080 reference) with the action-button panel at the bottom right: jump
// (Space) and hand (E) shown; throw, drop, box state and blind box hidden until a prompt or a
// carried box shows them. Each button sits in a group of its own, a direct child of the panel.
ControlPanel* BuildControlPanel(engine::Transform* parent = nullptr);

// The scene's prompt holder over the given patterns, searched in that order.
InteractUI* BuildInteractUI(engine::Transform* parent, std::vector<InteractUI::Pattern> patterns);
