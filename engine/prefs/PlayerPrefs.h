#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// What game code reads and writes its saved settings and progress through. A getter returns the
// default when the key is absent or holds another type. Use from the game thread only.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is committed before it returns, so there is nothing left to flush.
    static void Save() {}

    // Installs the store behind the facade and returns the previous one; nullptr installs a fresh
    // memory store, which is also what is used before any store is set.
    static std::shared_ptr<PreferenceStore> SetStore(std::shared_ptr<PreferenceStore> store);
};

}  // namespace engine
