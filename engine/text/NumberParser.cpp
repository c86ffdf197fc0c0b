/*
 * Reads whole and decimal numbers from text by bringing them to the plain form std::from_chars
 * accepts. Both kinds are trimmed first and then lose their sign, which is kept aside and applied
 * at the end. Whole numbers go straight on to from_chars, while decimals first lose their group
 * separators and are then scanned into a normalized copy with '.' and 'e'. The float and double
 * overloads share that one path.
 */
#include "engine/text/NumberParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/AsciiText.h"

namespace engine {
namespace {

// Takes a leading sign off `text`; true when it was a minus.
bool TakeSign(std::string_view& text, const Culture& culture) {
    // The culture's minus may be longer than one byte, so its full size comes off. A second sign
    // stays in the text for the caller to refuse.
    if (text.starts_with(culture.NegativeSign())) {
        text.remove_prefix(culture.NegativeSign().size());
        return true;
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return false;
}

// Whether an out-of-range result was too large (else too small), from the decimal magnitude of the
// normalized text "digits[.digits][e[+-]digits]".
bool IsOverflow(std::string_view normalized) {
    const auto exponentAt = normalized.find('e');
    const std::string_view mantissa = normalized.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view text = normalized.substr(exponentAt + 1);
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+')) {
            text.remove_prefix(1);
        }
        for (char c : text) {
            // The cap keeps a very long exponent from overflowing; a million is already far
            // outside the range of either type.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        }
        exponent = negative ? -exponent : exponent;
    }
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    // Counts the places from the point back to the first nonzero digit: 12.5 gives 2, 0.5 gives 0,
    // 0.001 gives -2. With the exponent added, 1e400 comes to 401, too large, and 1e-400 to -399,
    // too small.
    const long magnitude =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    return magnitude + exponent > 0;
}

template <class T>
bool ParseFloating(std::string_view text, T& value, const Culture& culture) {
    text = NumberParser::Trim(text);
    std::string_view body = text;
    const bool negative = TakeSign(body, culture);
    // NaN is compared with any sign still on, so "-NaN" is refused; Infinity is compared after the
    // sign and takes it.
    if (AsciiText::EqualsIgnoreCase(text, "NaN")) {
        value = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (AsciiText::EqualsIgnoreCase(body, "Infinity")) {
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    const std::optional<std::string> ungrouped = NumberParser::WithoutGroupSeparators(body, culture);
    if (!ungrouped) {
        return false;
    }
    // From here the view points into `ungrouped`, which has to outlive the scan.
    body = *ungrouped;
    std::string normalized;
    bool point = false;
    bool exponent = false;
    bool mantissaDigit = false;
    bool exponentDigit = false;
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c >= '0' && c <= '9') {
            (exponent ? exponentDigit : mantissaDigit) = true;
            normalized += c;
            ++i;
        } else if (!exponent && !point && body.substr(i).starts_with(culture.DecimalSeparator())) {
            point = true;
            normalized += '.';
            i += culture.DecimalSeparator().size();
        } else if (!exponent && mantissaDigit && (c == 'e' || c == 'E')) {
            exponent = true;
            normalized += 'e';
            ++i;
            if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
                normalized += body[i++];
            }
        } else {
            return false;
        }
    }
    // A lone point or an exponent without digits is no number, but ".5" and "5." are.
    if (!mantissaDigit || (exponent && !exponentDigit)) {
        return false;
    }
    T parsed{};
    const char* end = normalized.data() + normalized.size();
    const auto [stop, error] = std::from_chars(normalized.data(), end, parsed, std::chars_format::general);
    if (stop != end) {
        return false;
    }
    // from_chars reports one error for both too large and too small and stores no result, so the
    // direction is worked out from the text.
    if (error == std::errc::result_out_of_range) {
        parsed = IsOverflow(normalized) ? std::numeric_limits<T>::infinity() : T(0);
    } else if (error != std::errc()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace

std::string_view NumberParser::Trim(std::string_view text) {
    return AsciiText::Trim(text);
}

std::optional<std::string> NumberParser::WithoutGroupSeparators(std::string_view body,
                                                                const Culture& culture) {
    const std::string& group = culture.GroupSeparator();
    const std::size_t wholeEnd =
        std::min(body.find(culture.DecimalSeparator()), std::min(body.find_first_of("eE"), body.size()));
    const std::string_view whole = body.substr(0, wholeEnd);
    if (group.empty() || whole.find(group) == std::string_view::npos) {
        return std::string(body);
    }
    std::string result;
    std::size_t start = 0;
    // Each round checks one group: "1,500.25" yields "1" and "500" and becomes "1500.25", while
    // "1,5" fails because its second group has one digit.
    for (bool first = true;; first = false) {
        const std::size_t at = whole.find(group, start);
        const std::string_view digits = whole.substr(start, at == std::string_view::npos ? at : at - start);
        const bool allDigits =
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!allDigits || (first ? digits.empty() || digits.size() > 3 : digits.size() != 3)) {
            return std::nullopt;
        }
        result += digits;
        if (at == std::string_view::npos) {
            break;
        }
        start = at + group.size();
    }
    // Decimals and exponent are passed on unchecked; a group separator among them is refused later
    // by the scan in ParseFloating.
    result += body.substr(wholeEnd);
    return result;
}

// The magnitude stays unsigned so that 2^63, one more than the signed maximum, can get through for
// the lowest 64-bit value. TryParse then checks it against the range of its own type.
bool NumberParser::ParseWhole(std::string_view text, const Culture& culture, bool& negative,
                              std::uint64_t& magnitude) {
    text = Trim(text);
    negative = TakeSign(text, culture);
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    // Unsigned from_chars takes no sign of its own, so "--5" or "+-5" fails here.
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    return error == std::errc() && stop == end;
}

bool NumberParser::TryParse(std::string_view text, float& value, const Culture& culture) {
    return ParseFloating(text, value, culture);
}

bool NumberParser::TryParse(std::string_view text, double& value, const Culture& culture) {
    return ParseFloating(text, value, culture);
}

}  // namespace engine
