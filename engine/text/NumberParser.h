#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// Text to numbers in a given culture (the invariant one unless said), never in the process locale.
// Failure leaves `value` as it was.
// - Whole numbers: white space around, an optional sign ("+" or the culture's minus), then digits.
//   No separators; a value out of the type's range fails.
// - Decimal numbers: white space around, an optional sign, digits with at most one decimal
//   separator of the culture, an optional exponent ("e-3"), or "NaN", "Infinity" and "-Infinity" in
//   any case. The culture's group separator may stand between thousands of the whole part
//   ("1,500.25"); anywhere else it is refused, so in the invariant culture "1,5" is not a number (and
//   never 15). A magnitude beyond the type's range reads as an infinity, one below it as zero.
class NumberParser {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) static bool TryParse(std::string_view text, T& value,
                                                          const Culture& culture = Culture::Invariant()) {
        bool negative = false;
        std::uint64_t magnitude = 0;
        if (!ParseWhole(text, culture, negative, magnitude)) {
            return false;
        }
        if (negative) {
            if (magnitude == 0) {
                value = 0;
                return true;
            }
            if constexpr (std::is_unsigned_v<T>) {
                return false;
            } else {
                const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
                if (magnitude > limit) {
                    return false;
                }
                value = static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
                return true;
            }
        }
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        value = static_cast<T>(magnitude);
        return true;
    }
    static bool TryParse(std::string_view text, float& value, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, double& value, const Culture& culture = Culture::Invariant());

    // Without the white space the parsers allow around a number.
    static std::string_view Trim(std::string_view text);
    // The unsigned number text without the group separators of its whole part (the digits before
    // the decimal separator or an exponent), when they stand between groups of three digits after a
    // first group of one to three; nullopt when one stands elsewhere in the whole part.
    static std::optional<std::string> WithoutGroupSeparators(std::string_view body, const Culture& culture);

private:
    static bool ParseWhole(std::string_view text, const Culture& culture, bool& negative,
                           std::uint64_t& magnitude);
};

}  // namespace engine
