#include "engine/prefs/DefaultDataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::string DefaultDataDirectory() {
    // A relative XDG_DATA_HOME is not a usable base directory; fall back as if it were unset.
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        base = HomeDirectory() / ".local" / "share";
    }
    auto directory = base / "shop";
    std::filesystem::create_directories(directory);
    return directory.string();
}

}  // namespace engine
