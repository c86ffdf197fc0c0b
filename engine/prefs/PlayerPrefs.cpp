#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

std::shared_ptr<PreferenceStore>& Current() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}

template <class T>
T Read(std::string_view key, T defaultValue) {
    auto value = Current()->Get(key);
    if (value) {
        if (auto* typed = std::get_if<T>(&*value)) {
            return std::move(*typed);
        }
    }
    return defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Current()->Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current()->Set(key, value);
}

std::int64_t PlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    Current()->Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, std::string(defaultValue));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current()->Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current()->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Current()->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Current()->DeleteAll();
}

std::shared_ptr<PreferenceStore> PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    auto previous = std::move(Current());
    Current() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
    return previous;
}

}  // namespace engine
