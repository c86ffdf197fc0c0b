#pragma once

// The register on the counter: a small till body and its display, whose four screens are lines of
// world-space text facing the counter camera.

namespace engine {
class GameObject;
}

class PaymentPC;

PaymentPC* BuildRegisterDisplay(engine::GameObject& registerPoint);
