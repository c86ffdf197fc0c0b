#pragma once

// The templates of the two payment screens, built in code: a pad that slides in from the right
// with a column of correction keys docked on its right; the cash screen's pad holds a button per
// denomination of the wallet, the card screen's a keypad and its display. Both end in the automatic
// payment (energy or an ad) and the confirm key.

#include <array>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace PaymentPopUpPrefabs {

// The cash screen's denominations in cents, ascending: coins, then bills.
inline constexpr std::array<int, 12> kDenominations{1, 5, 10, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

engine::GameObject* BuildCashPaymentPopUp(engine::Transform* parent);
engine::GameObject* BuildATMPaymentPopUp(engine::Transform* parent);

}  // namespace PaymentPopUpPrefabs
