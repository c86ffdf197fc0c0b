#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens web and mail addresses outside the game. Only "http://", "https://" and "mailto:" addresses
// without white space or control characters are opened; anything else is refused with an error line.
// On a desktop (DISPLAY or WAYLAND_DISPLAY set) the address goes to xdg-open, started directly with
// the address as its one argument, never through a shell; without one it is only logged.
class UrlLauncher {
public:
    using Handler = std::function<void(const std::string& url)>;

    // True when the address was accepted and handed on.
    static bool Open(const std::string& url);
    static bool IsAllowed(const std::string& url);

    // Replaces what happens to an accepted address (tests record it); nullptr restores the
    // default. Returns the previous handler.
    static Handler SetHandler(Handler handler);
};

}  // namespace engine
