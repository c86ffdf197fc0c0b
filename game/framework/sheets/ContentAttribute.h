#pragma once

#include <string_view>

namespace BrasselSheets {

// How a member meets its worksheet column: under `Alias` when set (else under the member's own
// name), and, for an array member, with its cell split at `Delimiter` (at white space when empty).
struct ContentAttribute {
    std::string_view Alias{};
    std::string_view Delimiter{};
};

}  // namespace BrasselSheets
