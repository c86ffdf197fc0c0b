#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    return true;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    values_.clear();
    return true;
}

}  // namespace engine
