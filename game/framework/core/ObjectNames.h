#pragma once

#include <string>
#include <string_view>

namespace Vantor::Core::Runtime {

// Display names of fields, for editor tooling.
class ObjectNames {
public:
    // "m_maxItemCount" -> "Max Item Count", "<Price>k__BackingField" -> "Price",
    // "HTMLParser" -> "Html Parser", "slot_2" -> "Slot 2".
    static std::string Pretty(std::string_view input);
};

}  // namespace Vantor::Core::Runtime
