#pragma once

#include <map>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps preferences in memory only: the store of tests, and the read cache of the file store.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    bool Set(std::string_view key, PreferenceValue value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
