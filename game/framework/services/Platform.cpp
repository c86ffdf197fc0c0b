#include "game/framework/services/Platform.h"

namespace Vantor::Dravo::Runtime {

std::string Platform::OnPlatform(std::string_view value, std::string_view platform) {
    constexpr std::string_view placeholder = "%{platform}";
    std::string result;
    result.reserve(value.size());
    for (auto at = value.find(placeholder); at != std::string_view::npos; at = value.find(placeholder)) {
        result.append(value.substr(0, at)).append(platform);
        value.remove_prefix(at + placeholder.size());
    }
    return result.append(value);
}

}  // namespace Vantor::Dravo::Runtime
