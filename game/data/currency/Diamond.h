#pragma once

#include "game/data/currency/IResource.h"
#include "game/data/currency/WholeAmount.h"

// The premium currency, a whole amount kept only in the preference store under "Diamond".
class Diamond : public WholeAmount<Diamond>, public IResource {
public:
    static constexpr const char* kKey = "Diamond";
    static const Diamond Default;

    using WholeAmount::WholeAmount;

    // The stored amount, or Default while nothing is stored (reading writes nothing).
    static Diamond Value();
    // Stores the amount as it is; the game changes diamonds only through UpdateManual.
    static void SetValue(Diamond amount);
    // Adds the change (negative to spend), ending at 0 at the lowest, stores it and then tells the
    // IValueChangeable<Diamond> listeners (before, after).
    static void UpdateManual(Diamond changeAmount);
};

inline const Diamond Diamond::Default{0};
