#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/core/EnumMember.h"
#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/text/Decimal.h"
#include "game/framework/sheets/DateTime.h"
#include "game/framework/sheets/IBrasselConvertible.h"

namespace BrasselSheets::Extension {

namespace detail {

template <class T>
struct ArrayElement {
    using type = T;
};
template <class T, class A>
struct ArrayElement<std::vector<T, A>> {
    using type = typename ArrayElement<T>::type;
};

template <class T>
struct IsAssetReference : std::is_base_of<engine::DataAsset, T> {};
template <class T>
struct IsAssetReference<std::shared_ptr<T>> : std::is_base_of<engine::DataAsset, T> {};

}  // namespace detail

// Cell text to typed values. Numbers are read in the invariant culture whatever the machine's
// locale, and never with group separators: "0.5" is a half and "1,5" is not a number (so not 15).
// Text that does not parse gives the target's neutral value, without a word:
//
//   text                         taken as it stands
//   whole numbers (8 to 64 bit)  0 unless the text is a whole number in range
//   char16_t                     the first UTF-16 unit, or 0 for empty text
//   bool                         "true"/"false" in any case, else a number above 0; else false
//   float, double                0 unless a number; engine::Decimal likewise
//   DateTime                     kZeroDate unless a date (see DateTime.h)
//   glm::vec2/3/4                comma-separated floats, missing or bad parts 0
//   glm::ivec2/3                 the same, truncated toward zero (NaN 0, beyond int range clamped)
//   Rect, RectInt                x, y, width, height (RectInt truncated)
//   Bounds                       centre x, y, z, then size x, y, z (the extents are half the size)
//   BoundsInt                    position x, y, z, then size x, y, z, truncated
//   Color                        "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or floats r, g, b[, a]
//                                (a 1 without a fourth part); all 0 for empty text or a bad code
//   Color32                      the same as bytes, the floats through FloatToByte (a 255 without a
//                                fourth part)
//
// Other targets: a registered user converter first; an enumeration from a whole number (any value)
// or a member name in any case (it must list its names, see engine::EnumMember), else 0; a type
// constructible from std::string through that constructor. Anything else does not compile.
class StringConverter {
public:
    template <class T>
    static T Convert(std::string_view text) {
        static_assert(IsConvertable<T>(), "no conversion from cell text to this type");
        if (const auto* user = FindUserConverter(typeid(T))) {
            return std::any_cast<T>(user->Convert(text));
        }
        if constexpr (IsBuiltIn<T>()) {
            return ConvertBuiltIn<T>(text);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(engine::NamedEnum<T>, "the enumeration lists its member names (EnumMembers)");
            std::int64_t number = 0;
            if (ConvertBuiltIn<std::int64_t>(text, number)) {
                return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
            }
            return engine::EnumFromName<T>(Trim(text), true).value_or(T{});
        } else {
            static_assert(std::is_constructible_v<T, std::string>, "asset references are not cell values");
            return T(std::string(text));
        }
    }

    // Each part of the text between delimiters (every one; empty parts kept), trimmed and converted.
    // An empty delimiter splits at every white-space character.
    template <class T>
    static std::vector<T> Convert(std::string_view text, std::string_view delimiter) {
        std::vector<T> values;
        for (std::string_view part : Split(text, delimiter)) {
            values.push_back(Convert<T>(Trim(part)));
        }
        return values;
    }

    // Like Convert, but false for text that does not hold a value of T (whole and decimal numbers,
    // dates, enumerations); for other types as Convert.
    template <class T>
    static bool TryConvert(std::string_view text, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::int64_t number = 0;
            if (ConvertBuiltIn<std::int64_t>(text, number)) {
                value = static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
                return true;
            }
            const auto member = engine::EnumFromName<T>(Trim(text), true);
            value = member.value_or(value);
            return member.has_value();
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                             !std::is_same_v<T, char16_t>) {
            return ConvertBuiltIn<T>(text, value);
        } else if constexpr (std::is_same_v<T, engine::Decimal>) {
            return engine::Decimal::TryParse(text, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return TryParseDateTime(text, value);
        } else {
            value = Convert<T>(text);
            return true;
        }
    }

    // Whether every non-empty part of the text (the whole text when the delimiter is none) holds a
    // value of T as it stands, where Convert would otherwise fall back to a neutral value: whole and
    // decimal numbers, dates, enumerations, and booleans ("true", "false" or a number). True for
    // other types. The first part that does not is left in `offending`.
    template <class T>
    static bool HoldsEach(std::string_view text, std::optional<std::string_view> delimiter,
                          std::string& offending) {
        const std::vector<std::string_view> parts =
            delimiter ? Split(text, *delimiter) : std::vector<std::string_view>{text};
        for (std::string_view part : parts) {
            part = Trim(part);
            if (!part.empty() && !Holds<T>(part)) {
                offending = std::string(part);
                return false;
            }
        }
        return true;
    }

    // Whether Convert takes T (arrays: their element type): a built-in converter, an enumeration, a
    // data asset (the importer's business) or a constructor from std::string.
    template <class T>
    static constexpr bool IsConvertable() {
        using Element = typename detail::ArrayElement<T>::type;
        return IsBuiltIn<Element>() || std::is_enum_v<Element> || detail::IsAssetReference<Element>::value ||
               std::is_constructible_v<Element, std::string>;
    }

    // By type at run time: user converters, then the built-in ones; std::invalid_argument for a
    // type neither knows.
    static std::any Convert(std::type_index type, std::string_view text);
    // By type at run time: a built-in converter exists (user converters not consulted).
    static bool IsConvertable(std::type_index type);

    // Null or empty text: minSize zeros. Else one float per comma-separated part (every comma, empty
    // parts kept), trimmed, 0 where a part does not parse, padded with zeros to minSize.
    static std::vector<float> SplitCommaSeparatedFloats(std::string_view text, int minSize);
    // <= 0 gives 0, >= 255 gives 255; above 0 and at most 1 is first scaled by 255; then truncated.
    static std::uint8_t FloatToByte(float value);

    // Adds a user converter for its type; a second one for the same type throws std::invalid_argument.
    static void RegisterUserConverter(std::shared_ptr<const IBrasselConvertible<>> converter);

private:
    template <class T>
    static constexpr bool IsBuiltIn() {
        return std::is_same_v<T, std::string> || std::is_same_v<T, std::int32_t> ||
               std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int64_t> ||
               std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint16_t> ||
               std::is_same_v<T, std::uint64_t> || std::is_same_v<T, std::uint8_t> ||
               std::is_same_v<T, std::int8_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, bool> ||
               std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, engine::Decimal> ||
               std::is_same_v<T, DateTime> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
               std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::ivec2> ||
               std::is_same_v<T, glm::ivec3> || std::is_same_v<T, engine::Rect> ||
               std::is_same_v<T, engine::RectInt> || std::is_same_v<T, engine::Bounds> ||
               std::is_same_v<T, engine::BoundsInt> || std::is_same_v<T, engine::Color> ||
               std::is_same_v<T, engine::Color32>;
    }

    template <class T>
    static bool Holds(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            float number = 0;
            return EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false") ||
                   ConvertBuiltIn<float>(text, number);
        } else if constexpr (std::is_enum_v<T> || (std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>) ||
                             std::is_same_v<T, engine::Decimal> || std::is_same_v<T, DateTime>) {
            T value{};
            return TryConvert(text, value);
        } else {
            return true;
        }
    }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // The 26 built-in converters (defined for exactly the IsBuiltIn types).
    template <class T>
    static T ConvertBuiltIn(std::string_view text);
    // The numeric ones with their failure told.
    template <class T>
    static bool ConvertBuiltIn(std::string_view text, T& value);

    static const IBrasselConvertible<>* FindUserConverter(std::type_index type);
    static std::vector<std::string_view> Split(std::string_view text, std::string_view delimiter);
    static std::string_view Trim(std::string_view text);
    static const std::unordered_map<std::type_index, std::any (*)(std::string_view)>& m_simpleConverters();
    static std::unordered_map<std::type_index, std::shared_ptr<const IBrasselConvertible<>>>&
    userConverters();
};

}  // namespace BrasselSheets::Extension
