#pragma once

// The store scene's toast layer, built in code as its template: the toast bubble at the right
// edge, the coffee-break banner at the top, and one reward attractor per resource type.

namespace engine {
class Transform;
}

class ToastManager;

namespace ToastManagerNames {
inline constexpr const char* Canvas = "ToastCanvas";
inline constexpr const char* Bubble = "NpcToastContainer";
inline constexpr const char* CoffeeTime = "CoffeeTimeToast";
inline constexpr const char* Banner = "CoffeeTimeBanner";
// Sprites of the bubble's three looks.
inline constexpr const char* NormalBg = "panel:1F2A44";
inline constexpr const char* WarningBg = "panel:F0A020";
inline constexpr const char* ErrorBg = "panel:E04848";
}  // namespace ToastManagerNames

// Above every popup and below the tutorials' panels. The attractors wait at the top left until the
// top bar gives them their icons (EffectFlyAttractor::dedicatedTarget).
ToastManager* BuildToastManager(engine::Transform* parent = nullptr);
