#pragma once

// The registry of ad units of one type, by key. Game code reaches units only through it.

#include <map>
#include <stdexcept>
#include <string>

template <class T>
class Ads {
public:
    // Throws std::out_of_range when no unit is registered under the key.
    static T& Get(const std::string& key) {
        const auto found = instances.find(key);
        if (found == instances.end()) {
            throw std::out_of_range("no ad unit under key '" + key + "'");
        }
        return *found->second;
    }

    static bool TryGet(const std::string& key, T*& value) {
        const auto found = instances.find(key);
        value = found == instances.end() ? nullptr : found->second;
        return value != nullptr;
    }

    // Throws std::invalid_argument when the key is taken; the first unit stays.
    static void Add(const std::string& key, T& unit) {
        if (!instances.emplace(key, &unit).second) {
            throw std::invalid_argument("an ad unit is already registered under key '" + key + "'");
        }
    }

    // By key alone: scene data holds one unit per key.
    static void Remove(const std::string& key) { instances.erase(key); }

private:
    static inline std::map<std::string, T*> instances;
};
