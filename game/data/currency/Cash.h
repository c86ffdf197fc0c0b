#pragma once

#include <string>

#include "game/data/currency/IResource.h"

// Money, a float amount kept only in the preference store under "Cash": every read goes to the store.
class Cash : public IResource {
public:
    static constexpr const char* kKey = "Cash";
    static const Cash Default;

    float value = 0.f;

    Cash() = default;
    Cash(float amount) : value(amount) {}
    operator float() const { return value; }

    // The stored amount, or Default while nothing is stored (reading writes nothing).
    static Cash Value();
    // Stores the amount as it is; the game changes money only through UpdateManual.
    static void SetValue(Cash amount);
    // Adds the change (negative to spend), ending at 0 at the lowest, stores it and then tells the
    // IValueChangeable<Cash> listeners (before, after).
    static void UpdateManual(Cash changeAmount);

    std::string ToString() const;

    friend Cash operator+(Cash a, Cash b) { return Cash(a.value + b.value); }
    friend Cash operator+(float a, Cash b) { return Cash(a + b.value); }
    friend Cash operator+(Cash a, float b) { return Cash(a.value + b); }
    friend Cash operator-(Cash a, Cash b) { return Cash(a.value - b.value); }
    friend Cash operator-(float a, Cash b) { return Cash(a - b.value); }
    friend Cash operator-(Cash a, float b) { return Cash(a.value - b); }
    friend Cash operator*(Cash a, float b) { return Cash(a.value * b); }
    friend Cash operator*(float a, Cash b) { return Cash(a * b.value); }
    friend float operator/(Cash a, Cash b) { return a.value / b.value; }
    friend float operator/(Cash a, float b) { return a.value / b; }
    friend float operator/(float a, Cash b) { return a / b.value; }
};

inline const Cash Cash::Default{100.f};
