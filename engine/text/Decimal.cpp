#include "engine/text/Decimal.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/NumberParser.h"

namespace engine {
namespace {

constexpr std::uint64_t kMaxCoefficient = 999'999'999'999'999'999ULL;  // 18 digits

// Drops trailing zero decimals so equal values compare equal.
void Normalize(std::int64_t& coefficient, int& scale) {
    while (scale > 0 && coefficient % 10 == 0) {
        coefficient /= 10;
        --scale;
    }
}

}  // namespace

Decimal::Decimal(std::int64_t coefficient, int scale) : coefficient_(coefficient), scale_(scale) {
    if (scale < 0 || scale > kMaxScale) {
        throw std::out_of_range("Decimal: scale " + std::to_string(scale) + " is outside 0.." +
                                std::to_string(kMaxScale));
    }
}

bool Decimal::TryParse(std::string_view text, Decimal& value, const Culture& culture) {
    text = NumberParser::Trim(text);
    bool negative = false;
    if (text.starts_with(culture.NegativeSign())) {
        negative = true;
        text.remove_prefix(culture.NegativeSign().size());
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::optional<std::string> ungrouped = NumberParser::WithoutGroupSeparators(text, culture);
    if (!ungrouped) {
        return false;
    }
    text = *ungrouped;
    std::uint64_t coefficient = 0;
    int scale = 0;
    bool digit = false;
    bool point = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            coefficient = coefficient * 10 + static_cast<std::uint64_t>(c - '0');
            if (coefficient > kMaxCoefficient || (point && scale == kMaxScale)) {
                return false;
            }
            scale += point ? 1 : 0;
            digit = true;
            ++i;
        } else if (!point && text.substr(i).starts_with(culture.DecimalSeparator())) {
            point = true;
            i += culture.DecimalSeparator().size();
        } else {
            return false;
        }
    }
    if (!digit) {
        return false;
    }
    const auto signedCoefficient = static_cast<std::int64_t>(coefficient);
    value = Decimal(negative ? -signedCoefficient : signedCoefficient, scale);
    return true;
}

double Decimal::ToDouble() const {
    return static_cast<double>(coefficient_) / std::pow(10.0, scale_);
}

std::string Decimal::ToString() const {
    std::string digits = std::to_string(std::llabs(coefficient_));
    if (scale_ > 0) {
        if (static_cast<int>(digits.size()) <= scale_) {
            digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), ".");
    }
    return coefficient_ < 0 ? "-" + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
    std::int64_t ac = a.coefficient_;
    std::int64_t bc = b.coefficient_;
    int as = a.scale_;
    int bs = b.scale_;
    Normalize(ac, as);
    Normalize(bc, bs);
    return ac == bc && as == bs;
}

}  // namespace engine
