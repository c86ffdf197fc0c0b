#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/Culture.h"

namespace engine {

// Numbers as text, with the format strings the game's texts use. One set of rules for all of them:
//
// Digits and rounding
// - A float or a double is first turned into the shortest decimal form that reads back as the same
//   value (0.1f is 0.1, not 0.100000001); integers are exact. Every rounding works on those decimal
//   digits, half away from zero: 0.125 with "0.00" gives "0.13", 2.5 with "0" gives "3", -2.5 gives
//   "-3". (printf rounds the binary value and says "0.12"; that is not the rule here.)
// - A value that rounds to zero is shown without a minus sign: -0.001 with "0.00" gives "0.00".
// - NaN and the infinities are "NaN", "Infinity" and "-Infinity" whatever the format.
//
// Standard formats: one letter, then an optional precision p (up to 9 digits).
// - "N", "Np": p decimals (2 when not given), thousands grouped: 1234567.891 "N2" gives
//   "1,234,567.89"; 999.95 "N1" gives "1,000.0".
// - "F", "Fp": the same without grouping: 2.5 "F2" gives "2.50".
// - "D", "Dp": integers only, at least p digits: 7 "D3" gives "007".
// - "G", "Gp", "R" and the empty format: general. Without p, the shortest form; with p, p significant
//   digits. Fixed notation unless the decimal exponent reaches the precision (p, or else 7 for float
//   and 15 for double, or the digit count when that is larger) or the value is below 0.0001; then
//   d.dddE+XX: 1e15 gives "1E+15", 0.00001 gives "1E-05", 123456789 as a double "123456789".
//   Integers never switch to exponent notation without p.
// - Other letters throw std::invalid_argument.
//
// Custom formats (anything else):
// - '0' a digit, or 0 where the number has none; '#' a digit only where the number has one.
// - The first '.' is the decimal point; the point is shown only when a decimal follows it.
// - ',' between two integer placeholders groups thousands; ',' right before the point (or at the end
//   of the integer placeholders) divides by 1000, once per comma.
// - '%' multiplies by 100 and shows the culture-free "%".
// - '\' takes the next character literally; '...' and "..." are literal text; other characters are
//   shown as they stand.
// - Integer digits beyond the placeholders are all shown, at the first placeholder.
//   "##": 0 gives "" and 1234 gives "1234". "00": 5 gives "05". "0.##": 1.5 gives "1.5", 2 gives "2".
// - Sections (';') and exponents ("E0") are not supported and throw std::invalid_argument.
//
// Composite formats: "{index[,alignment][:format]}" with "{{" and "}}" for braces, e.g.
// "{0:00}:{1:00}". A positive alignment pads on the left, a negative one on the right. Texts ignore
// the format. A bad index or an unmatched brace throws std::invalid_argument.
//
// The decimal and group separators and the minus sign come from the culture; the invariant culture
// unless one is given.
class NumberFormat {
public:
    // One argument of a composite format; it refers to the caller's text, so it lives for the call.
    class Arg {
    public:
        template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>) Arg(T value) {
            if constexpr (std::is_signed_v<T>) {
                value_ = static_cast<std::int64_t>(value);
            } else {
                value_ = static_cast<std::uint64_t>(value);
            }
        }
        Arg(float value) : value_(value) {}
        Arg(double value) : value_(value) {}
        Arg(std::string_view text) : value_(text) {}
        Arg(const char* text) : value_(std::string_view(text)) {}
        Arg(const std::string& text) : value_(std::string_view(text)) {}

    private:
        friend class NumberFormat;
        std::variant<std::int64_t, std::uint64_t, float, double, std::string_view> value_;
    };

    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        Format(T value, std::string_view format = {}, const Culture& culture = Culture::Invariant()) {
        if constexpr (std::is_signed_v<T>) {
            return FormatSigned(static_cast<std::int64_t>(value), format, culture);
        } else {
            return FormatUnsigned(static_cast<std::uint64_t>(value), format, culture);
        }
    }
    static std::string Format(float value, std::string_view format = {},
                              const Culture& culture = Culture::Invariant());
    static std::string Format(double value, std::string_view format = {},
                              const Culture& culture = Culture::Invariant());

    template <class... Args>
    static std::string Composite(std::string_view pattern, const Args&... args) {
        return CompositeOf(Culture::Invariant(), pattern, {Arg(args)...});
    }
    template <class... Args>
    static std::string Composite(const Culture& culture, std::string_view pattern, const Args&... args) {
        return CompositeOf(culture, pattern, {Arg(args)...});
    }

private:
    static std::string FormatSigned(std::int64_t value, std::string_view format, const Culture& culture);
    static std::string FormatUnsigned(std::uint64_t value, std::string_view format, const Culture& culture);
    static std::string CompositeOf(const Culture& culture, std::string_view pattern,
                                   std::initializer_list<Arg> args);
};

}  // namespace engine
