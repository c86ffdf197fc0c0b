#include "engine/prefs/PlayerPrefs.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

constexpr int kKeptAside = 4;

struct Facade {
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    // Keys read as another type than they hold, whose value is kept aside before it is replaced.
    std::set<std::string, std::less<>> misread;
};

Facade& Current() {
    static Facade facade;
    return facade;
}

const char* TypeOf(const PreferenceValue& value) {
    static constexpr const char* kNames[] = {"an int", "a float", "a long", "a string"};
    static_assert(std::size(kNames) == std::variant_size_v<PreferenceValue>);
    return kNames[value.index()];
}

std::string AsideKey(std::string_view key, int age) {
    std::string aside = std::string(key) + ".corrupt";
    return age == 0 ? aside : aside + "." + std::to_string(age);
}

template <class T>
T Read(std::string_view key, T defaultValue) {
    Facade& facade = Current();
    auto value = facade.store->Get(key);
    if (!value) {
        return defaultValue;
    }
    if (auto* typed = std::get_if<T>(&*value)) {
        return std::move(*typed);
    }
    if (facade.misread.emplace(key).second) {
        Log::Warning("Preferences: '" + std::string(key) + "' holds " + TypeOf(*value) + ", not " +
                     TypeOf(PreferenceValue(T{})) + "; read as the default, and kept under '" +
                     AsideKey(key, 0) + "' before it is replaced");
    }
    return defaultValue;
}

bool Write(std::string_view key, PreferenceValue value) {
    Facade& facade = Current();
    if (auto misread = facade.misread.find(key); misread != facade.misread.end()) {
        if (auto held = facade.store->Get(key); held && !PlayerPrefs::KeepAside(key, *held)) {
            Log::Error("Preferences: '" + std::string(key) +
                       "' not replaced: its unread value could not be kept");
            return false;
        }
        facade.misread.erase(misread);
    }
    return facade.store->Set(key, std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue);
}
bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return Write(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}
bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

std::int64_t PlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Read(key, defaultValue);
}
bool PlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    return Write(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, std::string(defaultValue));
}
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().store->HasKey(key);
}
bool PlayerPrefs::DeleteKey(std::string_view key) {
    Facade& facade = Current();
    if (auto misread = facade.misread.find(key); misread != facade.misread.end()) {
        facade.misread.erase(misread);
    }
    return facade.store->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Current().misread.clear();
    Current().store->DeleteAll();
}

bool PlayerPrefs::KeepAside(std::string_view key, const PreferenceValue& value) {
    PreferenceStore& store = *Current().store;
    if (store.Get(AsideKey(key, 0)) == value) {
        return true;
    }
    // Oldest first, so that a refused write leaves at worst a duplicate, never a gap.
    for (int age = kKeptAside - 1; age > 0; --age) {
        if (auto younger = store.Get(AsideKey(key, age - 1));
            younger && !store.Set(AsideKey(key, age), *younger)) {
            return false;
        }
    }
    return store.Set(AsideKey(key, 0), value);
}

std::shared_ptr<PreferenceStore> PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    Facade& facade = Current();
    auto previous = std::move(facade.store);
    facade.store = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
    facade.misread.clear();
    return previous;
}

}  // namespace engine
