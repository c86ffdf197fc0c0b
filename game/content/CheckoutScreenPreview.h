#pragma once

// A debugging aid: a real customer's checkout at counter 0 looked at in the middle. The player
// mounts the counter and serves the customers who come through the screens' own buttons until one
// pays the asked way; that customer's screen is left open with a part of the entry made (the first
// bill of the change laid out, or the first digit of the bill typed).

#include <optional>
#include <string_view>

#include "game/content/CounterOperator.h"

class CheckoutScreenPreview {
public:
    CheckoutScreenPreview() = delete;

    // "cash" or "card"; nothing for another name.
    static std::optional<CounterOperator::StopAt> StopFor(std::string_view method);
    // False, with the reason logged, when the scene has no counter or no player.
    static bool Start(CounterOperator::StopAt stop);
};
