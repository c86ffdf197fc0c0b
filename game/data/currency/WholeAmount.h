#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/text/NumberFormat.h"

// The value and arithmetic shared by the whole-number currencies (Diamond, Energy): sums stay whole,
// a product with a float is the single-precision product rounded to the closest whole number (halves to
// the even neighbour), and a quotient is always a float, never an integer division.
template <class T>
class WholeAmount {
public:
    int value = 0;

    WholeAmount() = default;
    WholeAmount(int amount) : value(amount) {}
    operator int() const { return value; }

    std::string ToString() const { return engine::NumberFormat::Format(value); }

    friend T operator+(T a, T b) { return T(a.value + b.value); }
    friend T operator+(int a, T b) { return T(a + b.value); }
    friend T operator+(T a, int b) { return T(a.value + b); }
    friend T operator-(T a, T b) { return T(a.value - b.value); }
    friend T operator-(int a, T b) { return T(a - b.value); }
    friend T operator-(T a, int b) { return T(a.value - b); }
    friend T operator*(T a, float b) { return T(Rounded(static_cast<float>(a.value) * b)); }
    friend T operator*(float a, T b) { return T(Rounded(a * static_cast<float>(b.value))); }
    friend float operator/(T a, T b) { return static_cast<float>(a.value) / static_cast<float>(b.value); }
    friend float operator/(T a, int b) { return static_cast<float>(a.value) / static_cast<float>(b); }
    friend float operator/(int a, T b) { return static_cast<float>(a) / static_cast<float>(b.value); }
    friend float operator/(T a, float b) { return static_cast<float>(a.value) / b; }
    friend float operator/(float a, T b) { return a / static_cast<float>(b.value); }

protected:
    // before + change, ending at 0 at the lowest; computed wide so a huge gift cannot wrap around.
    static int ClampedSum(int before, int change) {
        const std::int64_t sum = static_cast<std::int64_t>(before) + change;
        return sum <= 0 ? 0 : sum >= INT_MAX ? INT_MAX : static_cast<int>(sum);
    }

private:
    // The default rounding mode rounds halves to even; products beyond int range are clamped.
    static int Rounded(float product) {
        const float whole = std::nearbyint(product);
        if (!(whole > static_cast<float>(INT_MIN))) {
            return whole < 0.f ? INT_MIN : 0;
        }
        return whole >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
    }
};
