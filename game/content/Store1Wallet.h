#pragma once

// The player's wallet in the store: the bill and coin models, and the wallet with its spot at the
// counter's till, from which laid-out change jumps onto the counter the player works.

#include <glm/glm.hpp>

class PlayerWallet;

namespace Store1Wallet {

// Where bills and coins appear and return to, beside the register.
inline constexpr glm::vec3 kTill{12.90f, 0.96f, 1.85f};

PlayerWallet* Build();

}  // namespace Store1Wallet
