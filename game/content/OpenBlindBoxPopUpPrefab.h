#pragma once

// The blind-box screen's template, built in code: the box graphic over a tap area with its gauge,
// the row of top icons, the reveal of one product, the summary of eight rows and the screen's
// buttons.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace OpenBlindBoxPopUpNames {
inline constexpr const char* Root = "OpenBlindBoxPopUp";
inline constexpr const char* Graphic = "BoxGraphic";
inline constexpr const char* TapArea = "FullScreenTapBtn";
inline constexpr const char* Summary = "Summary";
// The skeleton's animations and their lengths in seconds.
inline constexpr float AppearSeconds = 0.5f;
inline constexpr float IdleSeconds = 1.2f;
inline constexpr float TapSeconds = 0.3f;
inline constexpr float OpenSeconds = 0.6f;
// Summary rows and top icons: a carton holds eight.
inline constexpr int Rows = 8;
}  // namespace OpenBlindBoxPopUpNames

engine::GameObject* BuildOpenBlindBoxPopUp(engine::Transform* parent);
