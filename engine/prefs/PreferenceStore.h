#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored preference keeps its type: reading it as another type finds nothing.
using PreferenceValue = std::variant<int, float, std::int64_t, std::string>;

// Typed values by key. Mutations return false, after logging an error, when the value could not be
// stored; the store then still answers with what it actually holds.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool Set(std::string_view key, PreferenceValue value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
};

}  // namespace engine
