#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vantor::Dravo::Runtime {

// Platform names, as they appear in platform-specific asset keys.
class Platform {
public:
    Platform() = delete;

    static constexpr std::string_view Development = "Development";
    static constexpr std::string_view Android = "Android";
    static constexpr std::string_view IOS = "IOS";
    static constexpr std::string_view Other = "";
    static constexpr std::array<std::string_view, 4> Supported{Other, Development, Android, IOS};
    // The platform the game is built for.
    static constexpr std::string_view Current = Android;

    // value with every "%{platform}" replaced by platform.
    static std::string OnPlatform(std::string_view value, std::string_view platform);
    static std::string OnCurrentPlatform(std::string_view value) { return OnPlatform(value, Current); }
};

}  // namespace Vantor::Dravo::Runtime
