#pragma once

#include <string>
#include <string_view>

namespace Vantor::UIManager::Runtime {

// Names for generated code.
class Names {
public:
    Names() = delete;

    // Every character other than an ASCII letter or digit becomes "_", runs of "_" become one,
    // leading and trailing ones go, and the rest is lower-cased: "Shop Popup (2)" -> "shop_popup_2".
    static std::string Pretty(std::string_view name);
};

}  // namespace Vantor::UIManager::Runtime
