#include "game/framework/sheets/StringConverter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/AsciiText.h"
#include "engine/math/HexColor.h"
#include "engine/text/NumberParser.h"
#include "game/framework/sheets/Util.h"

namespace BrasselSheets::Extension {
namespace {

// Toward zero; NaN gives 0 and values beyond int's range the nearest end, where a plain cast would
// be undefined.
int Truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; alpha 255 when not given.
std::optional<engine::Color32> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string hex(text.substr(1));
    if (hex.size() == 3 || hex.size() == 4) {
        // Each short digit stands for itself twice: "F" is "FF".
        std::string doubled;
        for (char digit : hex) {
            doubled.append(2, digit);
        }
        hex = std::move(doubled);
    }
    const auto bytes = engine::ParseHexColor(hex);
    if (!bytes) {
        return std::nullopt;
    }
    return engine::Color32{bytes->r, bytes->g, bytes->b, bytes->a};
}

// The number, or 0 when the text is none.
template <class T>
T Parsed(std::string_view text) {
    T value = 0;
    engine::NumberParser::TryParse(text, value);
    return value;
}

}  // namespace

template <class T>
bool StringConverter::ConvertBuiltIn(std::string_view text, T& value) {
    return engine::NumberParser::TryParse(text, value);
}

template <class T>
T StringConverter::ConvertBuiltIn(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        const std::u16string units = Util::Utf16Units(text);
        return units.empty() ? u'\0' : units.front();
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view word = Trim(text);
        if (engine::AsciiText::EqualsIgnoreCase(word, "true")) {
            return true;
        }
        if (engine::AsciiText::EqualsIgnoreCase(word, "false")) {
            return false;
        }
        return Parsed<float>(word) > 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Parsed<T>(text);
    } else if constexpr (std::is_same_v<T, engine::Decimal>) {
        engine::Decimal value;
        engine::Decimal::TryParse(text, value);
        return value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        DateTime value = kZeroDate;
        TryParseDateTime(text, value);
        return value;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
        const auto parts = SplitCommaSeparatedFloats(text, T::length());
        T vector(0.f);
        for (int i = 0; i < T::length(); ++i) {
            vector[i] = parts[static_cast<std::size_t>(i)];
        }
        return vector;
    } else if constexpr (std::is_same_v<T, glm::ivec2> || std::is_same_v<T, glm::ivec3>) {
        const auto parts = SplitCommaSeparatedFloats(text, T::length());
        T vector(0);
        for (int i = 0; i < T::length(); ++i) {
            vector[i] = Truncate(parts[static_cast<std::size_t>(i)]);
        }
        return vector;
    } else if constexpr (std::is_same_v<T, engine::Rect>) {
        const auto p = SplitCommaSeparatedFloats(text, 4);
        return engine::Rect{p[0], p[1], p[2], p[3]};
    } else if constexpr (std::is_same_v<T, engine::RectInt>) {
        const auto p = SplitCommaSeparatedFloats(text, 4);
        return engine::RectInt{Truncate(p[0]), Truncate(p[1]), Truncate(p[2]), Truncate(p[3])};
    } else if constexpr (std::is_same_v<T, engine::Bounds>) {
        const auto p = SplitCommaSeparatedFloats(text, 6);
        return engine::Bounds(glm::vec3(p[0], p[1], p[2]), glm::vec3(p[3], p[4], p[5]));
    } else if constexpr (std::is_same_v<T, engine::BoundsInt>) {
        const auto p = SplitCommaSeparatedFloats(text, 6);
        return engine::BoundsInt{glm::ivec3(Truncate(p[0]), Truncate(p[1]), Truncate(p[2])),
                                 glm::ivec3(Truncate(p[3]), Truncate(p[4]), Truncate(p[5]))};
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        if (text.empty()) {
            return engine::Color{};
        }
        if (text.starts_with('#')) {
            const auto html = ParseHtmlColor(text);
            return html ? html->ToColor() : engine::Color{};
        }
        const auto p = SplitCommaSeparatedFloats(text, 3);
        return engine::Color{p[0], p[1], p[2], p.size() > 3 ? p[3] : 1.f};
    } else {
        static_assert(std::is_same_v<T, engine::Color32>);
        if (text.empty()) {
            return engine::Color32{};
        }
        if (text.starts_with('#')) {
            return ParseHtmlColor(text).value_or(engine::Color32{});
        }
        const auto p = SplitCommaSeparatedFloats(text, 3);
        return engine::Color32{FloatToByte(p[0]), FloatToByte(p[1]), FloatToByte(p[2]),
                               p.size() > 3 ? FloatToByte(p[3]) : std::uint8_t{255}};
    }
}

#define SHOP_BUILT_IN_CONVERTER(T) template T StringConverter::ConvertBuiltIn<T>(std::string_view);
#define SHOP_NUMBER_CONVERTER(T)                                     \
    template T StringConverter::ConvertBuiltIn<T>(std::string_view); \
    template bool StringConverter::ConvertBuiltIn<T>(std::string_view, T&);
SHOP_BUILT_IN_CONVERTER(std::string)
SHOP_NUMBER_CONVERTER(std::int32_t)
SHOP_NUMBER_CONVERTER(std::int16_t)
SHOP_NUMBER_CONVERTER(std::int64_t)
SHOP_NUMBER_CONVERTER(std::uint32_t)
SHOP_NUMBER_CONVERTER(std::uint16_t)
SHOP_NUMBER_CONVERTER(std::uint64_t)
SHOP_NUMBER_CONVERTER(std::uint8_t)
SHOP_NUMBER_CONVERTER(std::int8_t)
SHOP_BUILT_IN_CONVERTER(char16_t)
SHOP_BUILT_IN_CONVERTER(bool)
SHOP_NUMBER_CONVERTER(float)
SHOP_NUMBER_CONVERTER(double)
SHOP_BUILT_IN_CONVERTER(engine::Decimal)
SHOP_BUILT_IN_CONVERTER(DateTime)
SHOP_BUILT_IN_CONVERTER(glm::vec2)
SHOP_BUILT_IN_CONVERTER(glm::vec3)
SHOP_BUILT_IN_CONVERTER(glm::vec4)
SHOP_BUILT_IN_CONVERTER(glm::ivec2)
SHOP_BUILT_IN_CONVERTER(glm::ivec3)
SHOP_BUILT_IN_CONVERTER(engine::Rect)
SHOP_BUILT_IN_CONVERTER(engine::RectInt)
SHOP_BUILT_IN_CONVERTER(engine::Bounds)
SHOP_BUILT_IN_CONVERTER(engine::BoundsInt)
SHOP_BUILT_IN_CONVERTER(engine::Color)
SHOP_BUILT_IN_CONVERTER(engine::Color32)
#undef SHOP_BUILT_IN_CONVERTER
#undef SHOP_NUMBER_CONVERTER

const std::unordered_map<std::type_index, std::any (*)(std::string_view)>&
StringConverter::m_simpleConverters() {
    static const std::unordered_map<std::type_index, std::any (*)(std::string_view)> converters = [] {
        std::unordered_map<std::type_index, std::any (*)(std::string_view)> table;
        const auto add = [&table]<class T>() {
            table.emplace(typeid(T), [](std::string_view text) { return std::any(ConvertBuiltIn<T>(text)); });
        };
        add.operator()<std::string>();
        add.operator()<std::int32_t>();
        add.operator()<std::int16_t>();
        add.operator()<std::int64_t>();
        add.operator()<std::uint32_t>();
        add.operator()<std::uint16_t>();
        add.operator()<std::uint64_t>();
        add.operator()<std::uint8_t>();
        add.operator()<std::int8_t>();
        add.operator()<char16_t>();
        add.operator()<bool>();
        add.operator()<float>();
        add.operator()<double>();
        add.operator()<engine::Decimal>();
        add.operator()<DateTime>();
        add.operator()<glm::vec2>();
        add.operator()<glm::vec3>();
        add.operator()<glm::vec4>();
        add.operator()<glm::ivec2>();
        add.operator()<glm::ivec3>();
        add.operator()<engine::Rect>();
        add.operator()<engine::RectInt>();
        add.operator()<engine::Bounds>();
        add.operator()<engine::BoundsInt>();
        add.operator()<engine::Color>();
        add.operator()<engine::Color32>();
        return table;
    }();
    return converters;
}

std::unordered_map<std::type_index, std::shared_ptr<const IBrasselConvertible<>>>&
StringConverter::userConverters() {
    static std::unordered_map<std::type_index, std::shared_ptr<const IBrasselConvertible<>>> converters;
    return converters;
}

const IBrasselConvertible<>* StringConverter::FindUserConverter(std::type_index type) {
    const auto& converters = userConverters();
    if (converters.empty()) {
        return nullptr;
    }
    const auto found = converters.find(type);
    return found == converters.end() ? nullptr : found->second.get();
}

void StringConverter::RegisterUserConverter(std::shared_ptr<const IBrasselConvertible<>> converter) {
    if (!converter) {
        throw std::invalid_argument("StringConverter: no converter given");
    }
    const std::type_index type = converter->ConvertibleType();
    if (!userConverters().emplace(type, std::move(converter)).second) {
        throw std::invalid_argument(std::string("StringConverter: a converter for ") + type.name() +
                                    " is already registered");
    }
}

std::any StringConverter::Convert(std::type_index type, std::string_view text) {
    if (const auto* user = FindUserConverter(type)) {
        return user->Convert(text);
    }
    const auto& simple = m_simpleConverters();
    if (const auto found = simple.find(type); found != simple.end()) {
        return found->second(text);
    }
    throw std::invalid_argument(std::string("StringConverter: no conversion from text to ") + type.name());
}

bool StringConverter::IsConvertable(std::type_index type) {
    return m_simpleConverters().count(type) != 0;
}

std::vector<float> StringConverter::SplitCommaSeparatedFloats(std::string_view text, int minSize) {
    const auto size = static_cast<std::size_t>(std::max(minSize, 0));
    if (text.empty()) {
        return std::vector<float>(size, 0.f);
    }
    const auto parts = Split(text, ",");
    std::vector<float> values(std::max(parts.size(), size), 0.f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        values[i] = Parsed<float>(Trim(parts[i]));
    }
    return values;
}

std::uint8_t StringConverter::FloatToByte(float value) {
    if (std::isnan(value) || value <= 0.f) {
        return 0;
    }
    if (value >= 255.f) {
        return 255;
    }
    if (value <= 1.f) {
        value *= 255.f;
    }
    return static_cast<std::uint8_t>(value);
}

std::vector<std::string_view> StringConverter::Split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    if (delimiter.empty()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (engine::AsciiText::IsWhiteSpace(text[i])) {
                parts.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        }
        parts.push_back(text.substr(start));
        return parts;
    }
    for (auto at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view StringConverter::Trim(std::string_view text) {
    return engine::NumberParser::Trim(text);
}

bool StringConverter::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return engine::AsciiText::EqualsIgnoreCase(a, b);
}

}  // namespace BrasselSheets::Extension
