#pragma once

#include <string_view>

namespace BrasselSheets {

// The name a class is known by in a polymorphic column. No table uses it.
struct PolymorphicNameAttribute {
    std::string_view Name{};
};

}  // namespace BrasselSheets
