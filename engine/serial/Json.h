#pragma once

// Reading and writing records. Include this where records are written or read and where their type
// registries are built; a record's own header needs only JsonMember.h.
//
// Writing puts every declared member, in declaration order. A codec may also have WriteText, which
// writes the same value's text straight to a JsonTextWriter, character for character as Write's tree
// dumps; WriteJsonText uses it where it is there and the tree where it is not. Reading assigns only what the
// text has: an absent member, or one given as null, keeps the target's value; a nested record is read the
// same way; a list is replaced whole. A present member of the wrong type throws JsonReadError naming it and
// leaves the target as it was, because the whole text is decoded before anything is assigned.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/serial/JsonFwd.h"
#include "engine/serial/JsonMember.h"
#include "engine/serial/JsonReadError.h"
#include "engine/serial/JsonTextWriter.h"
#include "engine/serial/JsonTypeRegistry.h"
#include "engine/text/Decimal.h"

namespace engine {

// nullopt when text is not JSON.
std::optional<Json> ParseJson(std::string_view text) noexcept;

namespace detail {

Json ParseOrThrow(std::string_view text);
std::string Dump(const Json& json, int indent);

// Throws "expected <what>, got <type>" unless ok.
void Expect(bool ok, const Json& in, std::string_view what);
double ReadNumber(const Json& in);
float ReadFloat(const Json& in);

// The double that prints as the float's shortest decimal form, so 0.1f is written as 0.1 and not as
// 0.10000000149011612; it reads back as the same float.
double ShortestDouble(float value);

// The type name an element of a polymorphic list stores under typeKey.
const std::string& StoredTypeName(const Json& element, std::string_view typeKey);
void WarnUnknownType(std::string_view member, const std::string& typeName);

// Logs a part of the text that a read which still succeeds leaves out, and counts it for the innermost
// LeftOutCount alive on this thread.
void NoteLeftOut(const std::string& what);

class LeftOutCount {
public:
    LeftOutCount();
    ~LeftOutCount();
    LeftOutCount(const LeftOutCount&) = delete;
    LeftOutCount& operator=(const LeftOutCount&) = delete;

    std::size_t Value() const { return count_; }

private:
    std::size_t count_ = 0;
    std::size_t* previous_;
};

template <class Read>
void ReadWithin(std::string_view member, Read&& read) {
    try {
        read();
    } catch (const JsonReadError& error) {
        throw error.Within(member);
    }
}

template <class T>
void ReadComponent(const Json& in, const char* name, T& value) {
    auto it = in.find(name);
    if (it == in.end()) {
        throw JsonReadError(name, "missing");
    }
    ReadWithin(name, [&] { JsonCodec<T>::Read(*it, value); });
}

template <class T, class Number>
T CheckedInteger(Number number) {
    if (!std::in_range<T>(number)) {
        throw JsonReadError({}, std::to_string(number) + " is out of range");
    }
    return static_cast<T>(number);
}

inline constexpr const char* kComponentNames[] = {"x", "y", "z", "w"};

// A value's text through its codec's WriteText, or through the tree of a codec that has none.
template <class T>
void WriteValueText(JsonTextWriter& out, const T& value) {
    if constexpr (requires { JsonCodec<T>::WriteText(out, value); }) {
        JsonCodec<T>::WriteText(out, value);
    } else {
        Json tree;
        JsonCodec<T>::Write(tree, value);
        out.Tree(tree);
    }
}

// A tree keeps one member per name, where the later value overwrites the earlier one in its place; text
// written member by member would hold both, so only members of distinct names are written as text.
template <class Members>
constexpr bool HasDistinctNames(const Members& members) {
    return std::apply(
        [](const auto&... member) {
            const std::string_view names[] = {std::string_view{}, member.name...};
            for (std::size_t i = 1; i < std::size(names); ++i) {
                for (std::size_t j = i + 1; j < std::size(names); ++j) {
                    if (names[i] == names[j]) {
                        return false;
                    }
                }
            }
            return true;
        },
        members);
}

}  // namespace detail

template <>
struct JsonCodec<bool> {
    static void Write(Json& out, bool value) { out = value; }
    static void WriteText(JsonTextWriter& out, bool value) { out.Bool(value); }
    static void Read(const Json& in, bool& value) {
        detail::Expect(in.is_boolean(), in, "a boolean");
        value = in.get<bool>();
    }
};

template <std::integral T>
struct JsonCodec<T> {
    static void Write(Json& out, T value) { out = value; }
    static void WriteText(JsonTextWriter& out, T value) {
        if constexpr (std::is_signed_v<T>) {
            out.Integer(static_cast<std::int64_t>(value));
        } else {
            out.Unsigned(static_cast<std::uint64_t>(value));
        }
    }
    static void Read(const Json& in, T& value) {
        detail::Expect(in.is_number_integer(), in, "an integer");
        value = in.is_number_unsigned() ? detail::CheckedInteger<T>(in.get<std::uint64_t>())
                                        : detail::CheckedInteger<T>(in.get<std::int64_t>());
    }
};

// A UTF-16 code unit, as its number.
template <>
struct JsonCodec<char16_t> {
    static void Write(Json& out, char16_t value) { out = static_cast<std::uint16_t>(value); }
    static void WriteText(JsonTextWriter& out, char16_t value) { out.Unsigned(value); }
    static void Read(const Json& in, char16_t& value) {
        std::uint16_t unit = 0;
        JsonCodec<std::uint16_t>::Read(in, unit);
        value = static_cast<char16_t>(unit);
    }
};

template <>
struct JsonCodec<float> {
    static void Write(Json& out, float value) { out = detail::ShortestDouble(value); }
    static void WriteText(JsonTextWriter& out, float value) { out.Number(detail::ShortestDouble(value)); }
    static void Read(const Json& in, float& value) { value = detail::ReadFloat(in); }
};

template <>
struct JsonCodec<double> {
    static void Write(Json& out, double value) { out = value; }
    static void WriteText(JsonTextWriter& out, double value) { out.Number(value); }
    static void Read(const Json& in, double& value) { value = detail::ReadNumber(in); }
};

// Enums are stored as their number. One with a JsonEnumRange reads a number outside it as nothing: the
// target keeps its value, and the number is noted as left out.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T value) {
        JsonCodec<Underlying>::Write(out, static_cast<Underlying>(value));
    }
    static void WriteText(JsonTextWriter& out, T value) {
        JsonCodec<Underlying>::WriteText(out, static_cast<Underlying>(value));
    }
    static bool TryRead(const Json& in, T& value) {
        Underlying number{};
        JsonCodec<Underlying>::Read(in, number);
        if constexpr (requires { JsonEnumRange<T>::first; }) {
            if (number < static_cast<Underlying>(JsonEnumRange<T>::first) ||
                number > static_cast<Underlying>(JsonEnumRange<T>::last)) {
                detail::NoteLeftOut(std::to_string(number) + " is not a " + TypeName<T>() +
                                    "; read as the default");
                return false;
            }
        }
        value = static_cast<T>(number);
        return true;
    }
    static void Read(const Json& in, T& value) { TryRead(in, value); }
};

template <>
struct JsonCodec<std::string> {
    static void Write(Json& out, const std::string& value) { out = value; }
    static void WriteText(JsonTextWriter& out, const std::string& value) { out.String(value); }
    static void Read(const Json& in, std::string& value) {
        detail::Expect(in.is_string(), in, "a string");
        value = in.get_ref<const std::string&>();
    }
};

// Read whole: elements start from their defaults, and a null element stays default.
template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static void Write(Json& out, const std::vector<T, Allocator>& list) {
        out = Json::array();
        for (const auto& element : list) {
            JsonCodec<T>::Write(out.emplace_back(), element);
        }
    }
    static void WriteText(JsonTextWriter& out, const std::vector<T, Allocator>& list) {
        out.BeginArray();
        for (const auto& element : list) {
            detail::WriteValueText<T>(out, element);
        }
        out.EndArray();
    }
    static void Read(const Json& in, std::vector<T, Allocator>& list) {
        detail::Expect(in.is_array(), in, "an array");
        std::vector<T, Allocator> read;
        read.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T element{};
            try {
                if (!in[i].is_null()) {
                    JsonCodec<T>::Read(in[i], element);
                }
            } catch (const JsonReadError& error) {
                throw error.AtIndex(i);
            }
            read.push_back(std::move(element));
        }
        list = std::move(read);
    }
};

// {"x":..,"y":..} for a vec2, up to w for a vec4; every component is required.
template <glm::length_t L, class T, glm::qualifier Q>
struct JsonCodec<glm::vec<L, T, Q>> {
    static void Write(Json& out, const glm::vec<L, T, Q>& vector) {
        out = Json::object();
        for (glm::length_t i = 0; i < L; ++i) {
            JsonCodec<T>::Write(out[detail::kComponentNames[i]], vector[i]);
        }
    }
    static void WriteText(JsonTextWriter& out, const glm::vec<L, T, Q>& vector) {
        out.BeginObject();
        for (glm::length_t i = 0; i < L; ++i) {
            out.Key(detail::kComponentNames[i]);
            detail::WriteValueText(out, vector[i]);
        }
        out.EndObject();
    }
    static void Read(const Json& in, glm::vec<L, T, Q>& vector) {
        detail::Expect(in.is_object(), in, "an object");
        for (glm::length_t i = 0; i < L; ++i) {
            detail::ReadComponent(in, detail::kComponentNames[i], vector[i]);
        }
    }
};

// {"x","y","z","w"} by name, whatever order glm keeps them in.
template <class T, glm::qualifier Q>
struct JsonCodec<glm::qua<T, Q>> {
    static void Write(Json& out, const glm::qua<T, Q>& rotation) {
        out = Json::object();
        JsonCodec<T>::Write(out["x"], rotation.x);
        JsonCodec<T>::Write(out["y"], rotation.y);
        JsonCodec<T>::Write(out["z"], rotation.z);
        JsonCodec<T>::Write(out["w"], rotation.w);
    }
    static void WriteText(JsonTextWriter& out, const glm::qua<T, Q>& rotation) {
        out.BeginObject();
        out.Key("x");
        detail::WriteValueText(out, rotation.x);
        out.Key("y");
        detail::WriteValueText(out, rotation.y);
        out.Key("z");
        detail::WriteValueText(out, rotation.z);
        out.Key("w");
        detail::WriteValueText(out, rotation.w);
        out.EndObject();
    }
    static void Read(const Json& in, glm::qua<T, Q>& rotation) {
        detail::Expect(in.is_object(), in, "an object");
        detail::ReadComponent(in, "x", rotation.x);
        detail::ReadComponent(in, "y", rotation.y);
        detail::ReadComponent(in, "z", rotation.z);
        detail::ReadComponent(in, "w", rotation.w);
    }
};

namespace detail {

// A value type stored as an object of named components, every one of them required.
template <class T, class Members>
void WriteComponents(Json& out, const T& value, const Members& members) {
    out = Json::object();
    std::apply(
        [&](const auto&... member) {
            ((JsonCodec<std::remove_cvref_t<decltype(value.*member.pointer)>>::Write(
                 out[std::string(member.name)], value.*member.pointer)),
             ...);
        },
        members);
}

template <class T, class Members>
void WriteComponentsText(JsonTextWriter& out, const T& value, const Members& members) {
    out.BeginObject();
    std::apply(
        [&](const auto&... member) {
            ((out.Key(member.name), WriteValueText(out, value.*member.pointer)), ...);
        },
        members);
    out.EndObject();
}

template <class T, class Members>
void ReadComponents(const Json& in, T& value, const Members& members) {
    Expect(in.is_object(), in, "an object");
    T read = value;
    std::apply(
        [&](const auto&... member) { (ReadComponent(in, member.name.data(), read.*member.pointer), ...); },
        members);
    value = read;
}

}  // namespace detail

namespace detail {

template <class T, const auto& Components>
struct ComponentsCodec {
    static void Write(Json& out, const T& value) { WriteComponents(out, value, Components); }
    static void WriteText(JsonTextWriter& out, const T& value) {
        if constexpr (HasDistinctNames(Components)) {
            WriteComponentsText(out, value, Components);
        } else {
            Json tree;
            Write(tree, value);
            out.Tree(tree);
        }
    }
    static void Read(const Json& in, T& value) { ReadComponents(in, value, Components); }
};

inline constexpr auto kColorComponents = std::tuple{JsonMember{"r", &Color::r}, JsonMember{"g", &Color::g},
                                                    JsonMember{"b", &Color::b}, JsonMember{"a", &Color::a}};
inline constexpr auto kColor32Components =
    std::tuple{JsonMember{"r", &Color32::r}, JsonMember{"g", &Color32::g}, JsonMember{"b", &Color32::b},
               JsonMember{"a", &Color32::a}};
inline constexpr auto kRectComponents =
    std::tuple{JsonMember{"x", &Rect::x}, JsonMember{"y", &Rect::y}, JsonMember{"width", &Rect::width},
               JsonMember{"height", &Rect::height}};
inline constexpr auto kRectIntComponents =
    std::tuple{JsonMember{"x", &RectInt::x}, JsonMember{"y", &RectInt::y},
               JsonMember{"width", &RectInt::width}, JsonMember{"height", &RectInt::height}};
inline constexpr auto kBoundsComponents =
    std::tuple{JsonMember{"center", &Bounds::center}, JsonMember{"extents", &Bounds::extents}};
inline constexpr auto kBoundsIntComponents =
    std::tuple{JsonMember{"position", &BoundsInt::position}, JsonMember{"size", &BoundsInt::size}};

}  // namespace detail

template <>
struct JsonCodec<Color> : detail::ComponentsCodec<Color, detail::kColorComponents> {};
template <>
struct JsonCodec<Color32> : detail::ComponentsCodec<Color32, detail::kColor32Components> {};
template <>
struct JsonCodec<Rect> : detail::ComponentsCodec<Rect, detail::kRectComponents> {};
template <>
struct JsonCodec<RectInt> : detail::ComponentsCodec<RectInt, detail::kRectIntComponents> {};
template <>
struct JsonCodec<Bounds> : detail::ComponentsCodec<Bounds, detail::kBoundsComponents> {};
template <>
struct JsonCodec<BoundsInt> : detail::ComponentsCodec<BoundsInt, detail::kBoundsIntComponents> {};

// As text, so no digit is lost to a double: "12.50".
template <>
struct JsonCodec<Decimal> {
    static void Write(Json& out, const Decimal& value) { out = value.ToString(); }
    static void WriteText(JsonTextWriter& out, const Decimal& value) { out.String(value.ToString()); }
    static void Read(const Json& in, Decimal& value) {
        detail::Expect(in.is_string(), in, "a decimal number as text");
        if (!Decimal::TryParse(in.get_ref<const std::string&>(), value)) {
            throw JsonReadError({}, "'" + in.get<std::string>() + "' is not a decimal number");
        }
    }
};

namespace detail {

// A member's new value, decoded but not yet assigned.
template <class T>
class JsonStage {
public:
    void Load(const Json& in) {
        T value{};
        if constexpr (requires { JsonCodec<T>::TryRead(in, value); }) {
            if (!JsonCodec<T>::TryRead(in, value)) {
                return;
            }
        } else {
            JsonCodec<T>::Read(in, value);
        }
        value_ = std::move(value);
    }
    void Commit(T& target) {
        if (value_) {
            target = std::move(*value_);
        }
    }

private:
    std::optional<T> value_;
};

// A polymorphic list, decoded whole. Unknown type names are left out with a warning, so one stale
// element does not cost the rest of the list.
template <class Base>
class JsonListStage {
public:
    template <class Record>
    void Load(const Json& in, const JsonPolymorphicMember<Record, Base>& member) {
        Expect(in.is_array(), in, "an array");
        const JsonTypeRegistry<Base>& types = member.types();
        std::vector<std::unique_ptr<Base>> list;
        list.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Json& element = in[i];
            if (element.is_null()) {
                list.push_back(nullptr);
                continue;
            }
            try {
                const std::string& typeName = StoredTypeName(element, member.typeKey);
                if (auto read = types.Read(typeName, element)) {
                    list.push_back(std::move(read));
                } else {
                    WarnUnknownType(member.name, typeName);
                }
            } catch (const JsonReadError& error) {
                throw error.AtIndex(i);
            }
        }
        value_ = std::move(list);
    }
    void Commit(std::vector<std::unique_ptr<Base>>& target) {
        if (value_) {
            target = std::move(*value_);
        }
    }

private:
    std::optional<std::vector<std::unique_ptr<Base>>> value_;
};

template <class Member>
struct JsonSlot;
template <class Record, class Value>
struct JsonSlot<JsonMember<Record, Value>> {
    using type = JsonStage<Value>;
};
template <class Record, class Base>
struct JsonSlot<JsonPolymorphicMember<Record, Base>> {
    using type = JsonListStage<Base>;
};

template <class Members>
struct JsonSlots;
template <class... Members>
struct JsonSlots<std::tuple<Members...>> {
    using type = std::tuple<typename JsonSlot<Members>::type...>;
};

template <class Record, class Value>
void LoadSlot(JsonStage<Value>& slot, const Json& in, const JsonMember<Record, Value>&) {
    slot.Load(in);
}

template <class Record, class Base>
void LoadSlot(JsonListStage<Base>& slot, const Json& in, const JsonPolymorphicMember<Record, Base>& member) {
    slot.Load(in, member);
}

template <class T, class Record, class Value>
void WriteMember(Json& out, const T& record, const JsonMember<Record, Value>& member) {
    JsonCodec<Value>::Write(out[std::string(member.name)], record.*member.pointer);
}

template <class T, class Record, class Base>
void WriteMember(Json& out, const T& record, const JsonPolymorphicMember<Record, Base>& member) {
    Json& list = out[std::string(member.name)];
    list = Json::array();
    const JsonTypeRegistry<Base>& types = member.types();
    for (const auto& element : record.*member.pointer) {
        Json& item = list.emplace_back();
        if (!element) {
            continue;
        }
        const std::string* typeName = types.NameOf(*element);
        if (!typeName) {
            throw std::logic_error("JSON: " + std::string(member.name) +
                                   " holds an element of an unregistered type");
        }
        Json members;
        types.Write(members, *element);
        item = Json::object();
        item[std::string(member.typeKey)] = *typeName;
        item.update(members);
    }
}

template <class T, class Record, class Value>
void WriteMemberText(JsonTextWriter& out, const T& record, const JsonMember<Record, Value>& member) {
    out.Key(member.name);
    WriteValueText(out, record.*member.pointer);
}

template <class T, class Record, class Base>
void WriteMemberText(JsonTextWriter& out, const T& record,
                     const JsonPolymorphicMember<Record, Base>& member) {
    out.Key(member.name);
    out.BeginArray();
    const JsonTypeRegistry<Base>& types = member.types();
    for (const auto& element : record.*member.pointer) {
        if (!element) {
            out.Null();
            continue;
        }
        if (!types.NameOf(*element)) {
            throw std::logic_error("JSON: " + std::string(member.name) +
                                   " holds an element of an unregistered type");
        }
        types.WriteText(out, *element, member.typeKey);
    }
    out.EndArray();
}

// The members of a record of distinct member names, into an object the caller has begun.
template <JsonRecord T>
void WriteMembersText(JsonTextWriter& out, const T& record) {
    static_assert(HasDistinctNames(T::kJsonMembers));
    std::apply([&](const auto&... member) { (WriteMemberText(out, record, member), ...); }, T::kJsonMembers);
}

// A polymorphic list's element: its type's name under typeKey, then its members. Where one of the
// members is itself named typeKey, the tree's order and overwriting decide, so the tree writes it.
template <JsonRecord T>
void WriteElementText(JsonTextWriter& out, const T& element, std::string_view typeKey,
                      const std::string& typeName) {
    bool plain = HasDistinctNames(T::kJsonMembers);
    if constexpr (HasDistinctNames(T::kJsonMembers)) {
        std::apply([&](const auto&... member) { plain = ((member.name != typeKey) && ...); },
                   T::kJsonMembers);
    }
    if (!plain) {
        Json members;
        JsonCodec<T>::Write(members, element);
        Json item = Json::object();
        item[std::string(typeKey)] = typeName;
        item.update(members);
        out.Tree(item);
        return;
    }
    if constexpr (HasDistinctNames(T::kJsonMembers)) {
        out.BeginObject();
        out.Key(typeKey);
        out.String(typeName);
        WriteMembersText(out, element);
        out.EndObject();
    }
}

// A record's new values, member by member; members the text lacks stay unset and are not assigned.
template <JsonRecord T>
class JsonStage<T> {
public:
    void Load(const Json& in) {
        Expect(in.is_object(), in, "an object");
        LoadMembers(in, kIndices);
    }
    void Commit(T& target) { CommitMembers(target, kIndices); }

private:
    using Members = std::remove_cvref_t<decltype(T::kJsonMembers)>;
    static constexpr auto kIndices = std::make_index_sequence<std::tuple_size_v<Members>>{};

    template <std::size_t... I>
    void LoadMembers(const Json& in, std::index_sequence<I...>) {
        (LoadMember(in, std::get<I>(T::kJsonMembers), std::get<I>(slots_)), ...);
    }

    template <class Member, class Slot>
    static void LoadMember(const Json& in, const Member& member, Slot& slot) {
        auto it = in.find(member.name);
        if (it != in.end() && !it->is_null()) {
            ReadWithin(member.name, [&] { LoadSlot(slot, *it, member); });
        }
    }

    template <std::size_t... I>
    void CommitMembers(T& target, std::index_sequence<I...>) {
        (std::get<I>(slots_).Commit(target.*std::get<I>(T::kJsonMembers).pointer), ...);
    }

    typename JsonSlots<Members>::type slots_;
};

}  // namespace detail

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(Json& out, const T& record) {
        out = Json::object();
        std::apply([&](const auto&... member) { (detail::WriteMember(out, record, member), ...); },
                   T::kJsonMembers);
    }
    static void WriteText(JsonTextWriter& out, const T& record) {
        if constexpr (detail::HasDistinctNames(T::kJsonMembers)) {
            out.BeginObject();
            detail::WriteMembersText(out, record);
            out.EndObject();
        } else {
            Json tree;
            Write(tree, record);
            out.Tree(tree);
        }
    }
    static void Read(const Json& in, T& record) {
        detail::JsonStage<T> stage;
        stage.Load(in);
        stage.Commit(record);
    }
};

template <class T>
std::string WriteJson(const T& value, int indent = -1) {
    Json out;
    JsonCodec<T>::Write(out, value);
    return detail::Dump(out, indent);
}

// WriteJson(value)'s text, written without building the tree where the codecs allow.
template <class T>
std::string WriteJsonText(const T& value) {
    JsonTextWriter out;
    detail::WriteValueText(out, value);
    return out.Take();
}

// Throws JsonReadError, with target untouched, when text is not JSON or a member has the wrong type.
template <class T>
void ReadInto(std::string_view text, T& target) {
    const Json in = detail::ParseOrThrow(text);
    if (in.is_null()) {
        return;
    }
    detail::JsonStage<T> stage;
    stage.Load(in);
    stage.Commit(target);
}

// ReadInto that reports failure instead of throwing; target is unchanged when it returns false. On
// success, leftOut counts what of the text the read left out (see NoteLeftOut); 0 for a whole read.
template <class T>
bool TryReadInto(std::string_view text, T& target, std::string* error = nullptr,
                 std::size_t* leftOut = nullptr) {
    try {
        detail::LeftOutCount count;
        ReadInto(text, target);
        if (leftOut) {
            *leftOut = count.Value();
        }
        return true;
    } catch (const JsonReadError& failure) {
        if (error) {
            *error = failure.what();
        }
        return false;
    }
}

}  // namespace engine
