#pragma once

#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

// Installs a store behind PlayerPrefs for its lifetime and puts the previous one back afterwards.
class ScopedPreferenceStore {
public:
    explicit ScopedPreferenceStore(
        std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>());
    ~ScopedPreferenceStore();
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

    PreferenceStore& Store() const { return *store_; }

private:
    std::shared_ptr<PreferenceStore> store_;
    std::shared_ptr<PreferenceStore> previous_;
};

}  // namespace engine
