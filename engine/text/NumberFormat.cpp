#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros in
// `digits`; no digits at all is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

enum class Kind { Integer, Float, Double };

void StripTrailingZeros(Digits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
}

Digits FromMagnitude(bool negative, std::uint64_t magnitude) {
    Digits number;
    number.negative = negative;
    if (magnitude == 0) {
        return number;
    }
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    StripTrailingZeros(number);
    return number;
}

template <class T>
Digits FromFloating(T value) {
    Digits number;
    number.negative = std::signbit(value);
    if (value == 0) {
        return number;
    }
    // The shortest form in scientific notation: "d.ddde+XX".
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentAt + 1);
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    number.scale = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void RoundToDigits(Digits& number, int keep) {
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    if (number.digits.size() <= kept) {
        return;
    }
    const bool up = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (up) {
        std::size_t i = kept;
        while (i > 0 && number.digits[i - 1] == '9') {
            --i;
        }
        if (i == 0) {
            number.digits = "1";
            ++number.scale;
        } else {
            number.digits.resize(i);
            ++number.digits[i - 1];
        }
    }
    StripTrailingZeros(number);
}

void RoundToDecimals(Digits& number, int decimals) {
    RoundToDigits(number, number.scale + decimals);
}

// The digit at decimal position `position` (0 = the first digit after the point, -1 the units).
char DigitAt(const Digits& number, int position) {
    const int index = number.scale + position;
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

std::string IntegerDigits(const Digits& number) {
    std::string digits;
    for (int i = 0; i < number.scale; ++i) {
        digits += DigitAt(number, i - number.scale);
    }
    return digits;
}

// How many digits after the point the number has.
int FractionLength(const Digits& number) {
    return std::max(0, static_cast<int>(number.digits.size()) - number.scale);
}

std::string Grouped(const std::string& digits, const Culture& culture) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        const std::size_t remaining = digits.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) {
            out += culture.GroupSeparator();
        }
    }
    return out;
}

std::string Signed(const Digits& number, std::string body, const Culture& culture) {
    return number.negative && !number.IsZero() ? culture.NegativeSign() + body : body;
}

[[noreturn]] void Unsupported(std::string_view format, std::string_view why) {
    throw std::invalid_argument("Number format '" + std::string(format) + "': " + std::string(why));
}

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 10 || !std::isalpha(static_cast<unsigned char>(format[0]))) {
        return std::nullopt;
    }
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            precision = precision * 10 + (c - '0');
        }
    }
    return Standard{static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))), precision};
}

std::string Fixed(Digits number, int decimals, bool grouped, const Culture& culture) {
    RoundToDecimals(number, decimals);
    const std::string integer = number.scale > 0 ? IntegerDigits(number) : "0";
    std::string body = grouped ? Grouped(integer, culture) : integer;
    if (decimals > 0) {
        body += culture.DecimalSeparator();
        for (int i = 0; i < decimals; ++i) {
            body += DigitAt(number, i);
        }
    }
    return Signed(number, body, culture);
}

std::string General(Digits number, int precision, Kind kind, const Culture& culture) {
    int threshold = kind == Kind::Float ? 7 : kind == Kind::Double ? 15 : INT_MAX;
    if (precision > 0) {
        RoundToDigits(number, precision);
        threshold = precision;
    }
    if (number.IsZero()) {
        return "0";
    }
    threshold = std::max(threshold, static_cast<int>(number.digits.size()));
    std::string body;
    if (number.scale > threshold || number.scale < -3) {
        body += number.digits[0];
        if (number.digits.size() > 1) {
            body += culture.DecimalSeparator();
            body += number.digits.substr(1);
        }
        const int exponent = number.scale - 1;
        body += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        body += (magnitude.size() < 2 ? "0" : "") + magnitude;
    } else {
        body = number.scale > 0 ? IntegerDigits(number) : "0";
        const int fraction = FractionLength(number);
        if (fraction > 0) {
            body += culture.DecimalSeparator();
            for (int i = 0; i < fraction; ++i) {
                body += DigitAt(number, i);
            }
        }
    }
    return Signed(number, body, culture);
}

std::string FormatStandard(const Digits& number, Standard standard, Kind kind, std::string_view format,
                           const Culture& culture) {
    switch (standard.letter) {
        case 'N':
            return Fixed(number, standard.precision < 0 ? 2 : standard.precision, true, culture);
        case 'F':
            return Fixed(number, standard.precision < 0 ? 2 : standard.precision, false, culture);
        case 'D': {
            if (kind != Kind::Integer) {
                Unsupported(format, "'D' takes whole numbers only");
            }
            std::string digits = number.IsZero() ? "0" : IntegerDigits(number);
            if (static_cast<int>(digits.size()) < standard.precision) {
                digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
            }
            return Signed(number, digits, culture);
        }
        case 'G':
            return General(number, standard.precision, kind, culture);
        case 'R':
            return General(number, -1, kind, culture);
        default:
            Unsupported(format, "unknown standard format");
    }
}

// A custom format, taken apart.
struct Custom {
    enum class Token { Zero, Hash, Point, Comma, Percent, Literal };
    // One token of the format; a literal keeps its text.
    struct Symbol {
        Token token;
        std::string text;
    };
    std::vector<Symbol> symbols;
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;
    int decimalPlaceholders = 0;
    int minimumDecimals = 0;
    int divideBy1000 = 0;
    int percents = 0;
    bool grouped = false;
};

Custom ParseCustom(std::string_view format) {
    Custom custom;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
                custom.symbols.push_back({Custom::Token::Zero, {}});
                break;
            case '#':
                custom.symbols.push_back({Custom::Token::Hash, {}});
                break;
            case '.':
                custom.symbols.push_back({Custom::Token::Point, {}});
                break;
            case ',':
                custom.symbols.push_back({Custom::Token::Comma, {}});
                break;
            case '%':
                custom.symbols.push_back({Custom::Token::Percent, {}});
                break;
            case ';':
                Unsupported(format, "sections are not supported");
            case 'E':
            case 'e':
                if (i + 1 < format.size() &&
                    (format[i + 1] == '0' || format[i + 1] == '+' || format[i + 1] == '-')) {
                    Unsupported(format, "exponents are not supported");
                }
                custom.symbols.push_back({Custom::Token::Literal, std::string(1, c)});
                break;
            case '\\':
                if (i + 1 < format.size()) {
                    custom.symbols.push_back({Custom::Token::Literal, std::string(1, format[++i])});
                }
                break;
            case '\'':
            case '"': {
                const auto end = format.find(c, i + 1);
                if (end == std::string_view::npos) {
                    Unsupported(format, "unterminated quoted text");
                }
                custom.symbols.push_back(
                    {Custom::Token::Literal, std::string(format.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default:
                custom.symbols.push_back({Custom::Token::Literal, std::string(1, c)});
        }
    }
    // Only the first point counts; later ones are dropped.
    bool seenPoint = false;
    std::erase_if(custom.symbols, [&](const Custom::Symbol& symbol) {
        if (symbol.token != Custom::Token::Point) {
            return false;
        }
        const bool drop = seenPoint;
        seenPoint = true;
        return drop;
    });

    bool inFraction = false;
    bool zeroSeen = false;
    const auto isDigit = [](Custom::Token t) { return t == Custom::Token::Zero || t == Custom::Token::Hash; };
    for (std::size_t i = 0; i < custom.symbols.size(); ++i) {
        const Custom::Token token = custom.symbols[i].token;
        if (token == Custom::Token::Point) {
            inFraction = true;
        } else if (token == Custom::Token::Percent) {
            ++custom.percents;
        } else if (isDigit(token) && !inFraction) {
            ++custom.integerPlaceholders;
            zeroSeen = zeroSeen || token == Custom::Token::Zero;
            if (zeroSeen) {
                ++custom.minimumIntegerDigits;
            }
        } else if (isDigit(token)) {
            ++custom.decimalPlaceholders;
            if (token == Custom::Token::Zero) {
                custom.minimumDecimals = custom.decimalPlaceholders;
            }
        } else if (token == Custom::Token::Comma && !inFraction) {
            const bool placeholderBefore = custom.integerPlaceholders > 0;
            bool placeholderAfter = false;
            for (std::size_t j = i + 1; j < custom.symbols.size(); ++j) {
                const Custom::Token next = custom.symbols[j].token;
                if (next == Custom::Token::Point) {
                    break;
                }
                placeholderAfter = placeholderAfter || isDigit(next);
            }
            if (placeholderBefore && placeholderAfter) {
                custom.grouped = true;
            } else if (placeholderBefore) {
                ++custom.divideBy1000;
            }
        }
    }
    return custom;
}

std::string FormatCustom(Digits number, std::string_view format, const Culture& culture) {
    const Custom custom = ParseCustom(format);
    if (!number.IsZero()) {
        number.scale += 2 * custom.percents - 3 * custom.divideBy1000;
    }
    RoundToDecimals(number, custom.decimalPlaceholders);

    std::string integer = number.scale > 0 ? IntegerDigits(number) : "";
    if (static_cast<int>(integer.size()) < custom.minimumIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(custom.minimumIntegerDigits) - integer.size(), '0');
    }
    const int length = static_cast<int>(integer.size());
    // Placeholder k shows digit k - offset; the first one also shows every digit in front of it.
    const int offset = custom.integerPlaceholders - length;
    const auto emitDigit = [&](std::string& out, int index) {
        out += integer[static_cast<std::size_t>(index)];
        const int remaining = length - 1 - index;
        if (custom.grouped && remaining > 0 && remaining % 3 == 0) {
            out += culture.GroupSeparator();
        }
    };
    const int fraction = FractionLength(number);
    const bool showPoint = custom.decimalPlaceholders > 0 && (fraction > 0 || custom.minimumDecimals > 0);

    std::string body;
    int integerPlaceholder = 0;
    int decimalPlaceholder = 0;
    bool inFraction = false;
    for (const Custom::Symbol& symbol : custom.symbols) {
        switch (symbol.token) {
            case Custom::Token::Zero:
            case Custom::Token::Hash:
                if (!inFraction) {
                    const int last = integerPlaceholder - offset;
                    const int first = integerPlaceholder == 0 ? 0 : last;
                    for (int index = std::max(first, 0); index <= last; ++index) {
                        emitDigit(body, index);
                    }
                    ++integerPlaceholder;
                } else {
                    if (decimalPlaceholder < fraction || decimalPlaceholder < custom.minimumDecimals) {
                        body += DigitAt(number, decimalPlaceholder);
                    }
                    ++decimalPlaceholder;
                }
                break;
            case Custom::Token::Point:
                // A format without integer placeholders still shows the integer digits.
                if (custom.integerPlaceholders == 0) {
                    for (int index = 0; index < length; ++index) {
                        emitDigit(body, index);
                    }
                }
                inFraction = true;
                if (showPoint) {
                    body += culture.DecimalSeparator();
                }
                break;
            case Custom::Token::Comma:
                break;
            case Custom::Token::Percent:
                body += '%';
                break;
            case Custom::Token::Literal:
                body += symbol.text;
                break;
        }
    }
    return Signed(number, body, culture);
}

std::string FormatDigits(const Digits& number, Kind kind, std::string_view format, const Culture& culture) {
    if (const auto standard = ParseStandard(format)) {
        return FormatStandard(number, *standard, kind, format, culture);
    }
    if (format.empty()) {
        return General(number, -1, kind, culture);
    }
    return FormatCustom(number, format, culture);
}

template <class T>
std::string FormatFloating(T value, Kind kind, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return FormatDigits(FromFloating(value), kind, format, culture);
}

}  // namespace

std::string NumberFormat::FormatSigned(std::int64_t value, std::string_view format, const Culture& culture) {
    // The magnitude of INT64_MIN does not fit in an int64, so negate in unsigned arithmetic.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FormatDigits(FromMagnitude(value < 0, magnitude), Kind::Integer, format, culture);
}

std::string NumberFormat::FormatUnsigned(std::uint64_t value, std::string_view format,
                                         const Culture& culture) {
    return FormatDigits(FromMagnitude(false, value), Kind::Integer, format, culture);
}

std::string NumberFormat::Format(float value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Kind::Float, format, culture);
}

std::string NumberFormat::Format(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Kind::Double, format, culture);
}

std::string NumberFormat::CompositeOf(const Culture& culture, std::string_view pattern,
                                      std::initializer_list<Arg> args) {
    const auto bad = [&](std::string_view why) {
        throw std::invalid_argument("Composite format '" + std::string(pattern) + "': " + std::string(why));
    };
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            bad("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const auto close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            bad("unmatched '{'");
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        i = close;

        std::string_view itemFormat;
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view alignText = item.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ') {
                alignText.remove_prefix(1);
            }
            const auto [end, error] =
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            if (error != std::errc() || end != alignText.data() + alignText.size()) {
                bad("bad alignment");
            }
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || error != std::errc() || end != item.data() + item.size() ||
            index >= args.size()) {
            bad("bad argument index");
        }

        const Arg& arg = *(args.begin() + index);
        std::string text = std::visit(
            [&](const auto& value) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
                    return std::string(value);
                } else {
                    return Format(value, itemFormat, culture);
                }
            },
            arg.value_);
        const auto width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string padding(width - text.size(), ' ');
            text = alignment > 0 ? padding + text : text + padding;
        }
        out += text;
    }
    return out;
}

}  // namespace engine
