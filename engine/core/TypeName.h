#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Readable type names, never mangled ones. A type may state the name the game knows it by with
//   static constexpr std::string_view kFullTypeName = "Some.Namespace.Type";
// otherwise the compiler's own spelling is used with "::" turned into ".".
namespace detail {

template <class T>
constexpr std::string_view RawTypeName() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = function.find(marker) + marker.size();
    constexpr auto end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

std::string DottedName(std::string_view compilerName);

template <class T>
concept HasDeclaredTypeName = requires {
    { T::kFullTypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace detail

template <class T>
std::string FullTypeName() {
    if constexpr (detail::HasDeclaredTypeName<T>) {
        return std::string(T::kFullTypeName);
    } else {
        return detail::DottedName(detail::RawTypeName<T>());
    }
}

// The readable name of a type known only at run time, e.g. typeid(*object). A declared kFullTypeName
// is not seen here; the compiler's spelling is used, dotted.
std::string FullTypeName(std::type_index type);

// The name without its namespace (and without template arguments' namespaces cut).
std::string ShortTypeName(std::string_view fullName);

template <class T>
std::string TypeName() {
    return ShortTypeName(FullTypeName<T>());
}

}  // namespace engine
