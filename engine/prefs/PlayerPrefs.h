#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// What game code reads and writes its saved settings and progress through. A getter returns the
// default when the key is absent or holds another type; in the latter case it warns once, and the
// value it could not read is kept aside (see KeepAside) before the next write of that key replaces
// it. Setters and DeleteKey return false when the store could not take the change (the store has
// logged why); the store then still holds what it held. Use from the game thread only.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static bool SetFloat(std::string_view key, float value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static bool SetLong(std::string_view key, std::int64_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is committed before it returns, so there is nothing left to flush.
    static void Save() {}

    // Keeps value under key + ".corrupt", the one kept before under ".corrupt.1", and so on up to
    // ".corrupt.3"; the oldest is dropped. A value equal to the latest kept is not kept twice. False
    // when the store refused a write; nothing kept before is lost then.
    static bool KeepAside(std::string_view key, const PreferenceValue& value);

    // Installs the store behind the facade and returns the previous one; nullptr installs a fresh
    // memory store, which is also what is used before any store is set.
    static std::shared_ptr<PreferenceStore> SetStore(std::shared_ptr<PreferenceStore> store);
};

}  // namespace engine
