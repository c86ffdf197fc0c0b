#pragma once

#include <string>

namespace engine {

// $XDG_DATA_HOME/shop, or ~/.local/share/shop when that is unset; created if missing. Throws
// std::filesystem::filesystem_error when it cannot be created.
std::string DefaultDataDirectory();

}  // namespace engine
