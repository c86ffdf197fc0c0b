#include "engine/prefs/ScopedPreferenceStore.h"

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

ScopedPreferenceStore::ScopedPreferenceStore(std::shared_ptr<PreferenceStore> store)
    : store_(std::move(store)), previous_(PlayerPrefs::SetStore(store_)) {}

ScopedPreferenceStore::~ScopedPreferenceStore() {
    PlayerPrefs::SetStore(std::move(previous_));
}

}  // namespace engine
