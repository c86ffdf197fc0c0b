#pragma once

#include <string_view>

namespace Vantor::Dravo::Runtime {

// The asset key of a class's asset, carried as ClassAttribute<PathAttribute, Class>.
struct PathAttribute {
    std::string_view assetPath;
};

}  // namespace Vantor::Dravo::Runtime
