#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Vantor::Core::Runtime {

// A click target that opens its address outside the game (see engine::UrlLauncher).
class OpenURL : public engine::Component {
public:
    static constexpr const char* kDefaultUrl = "https://example.com/help";

    std::string url = kDefaultUrl;

    // Called by the interface when the element is clicked.
    void OnPointerClick();
};

}  // namespace Vantor::Core::Runtime
