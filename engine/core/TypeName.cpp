#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string detail::DottedName(std::string_view compilerName) {
    std::string result;
    result.reserve(compilerName.size());
    for (std::size_t i = 0; i < compilerName.size(); ++i) {
        if (compilerName[i] == ':' && i + 1 < compilerName.size() && compilerName[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += compilerName[i];
        }
    }
    return result;
}

std::string FullTypeName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return detail::DottedName(status == 0 && demangled ? demangled.get() : type.name());
}

std::string ShortTypeName(std::string_view fullName) {
    // Only the outer name is cut: "A.B<C.D>" becomes "B<C.D>".
    const auto templateStart = fullName.find('<');
    const auto outer = fullName.substr(0, templateStart);
    const auto lastDot = outer.rfind('.');
    if (lastDot == std::string_view::npos) {
        return std::string(fullName);
    }
    return std::string(fullName.substr(lastDot + 1));
}

}  // namespace engine
