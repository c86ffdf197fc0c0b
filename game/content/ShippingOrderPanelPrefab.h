#pragma once

// The store HUD's delivery panel, built in code with the delivery queue on it: the running order's
// countdown, the number of orders waiting behind it, and the energy and watched-ad speed-ups. The
// queue drops deliveries in the store's delivery bay.

namespace engine {
class Transform;
}

class ShippingOrderControl;
class SpawnPositions;

namespace ShippingOrderPanelNames {
inline constexpr const char* Root = "ShippingOrderControl";
inline constexpr const char* Panel = "ShippingOrderPanel";
}  // namespace ShippingOrderPanelNames

// deliveryArea: the drop points of the store's delivery bay; without them an arrival drops nothing
// (logged).
ShippingOrderControl* BuildShippingOrderPanel(engine::Transform* parent, SpawnPositions* deliveryArea);
