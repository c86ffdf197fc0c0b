#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// An exact base-10 number: coefficient x 10^-scale, with up to 18 significant digits and up to 18
// decimals. It keeps the decimals it was written with ("12.50" stays "12.50") and compares by value
// (12.5 equals 12.50).
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    // Throws std::out_of_range for a scale outside 0..kMaxScale.
    Decimal(std::int64_t coefficient, int scale);

    // White space around, an optional sign, digits with at most one decimal separator, group
    // separators between thousands as NumberParser takes them; no exponent. False, with `value` untouched,
    // for anything else or for more digits than fit.
    static bool TryParse(std::string_view text, Decimal& value,
                         const Culture& culture = Culture::Invariant());

    std::int64_t Coefficient() const { return coefficient_; }
    int Scale() const { return scale_; }
    double ToDouble() const;
    // Every kept decimal, with "." and "-": Decimal(-1250, 2) is "-12.50".
    std::string ToString() const;

    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    std::int64_t coefficient_ = 0;
    int scale_ = 0;
};

}  // namespace engine
