#pragma once

// The table of ad-network unit ids by ad key, read from a text resource once per run.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/live/ads/AdsConfigsAttribute.h"

class AdsConfigs {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Throws std::invalid_argument unless the text is a JSON object of strings.
    explicit AdsConfigs(std::string_view json);

    // Throws std::out_of_range for a key the table lacks.
    const std::string& operator[](const std::string& key) const;
    bool TryGetValue(const std::string& key, std::string& id) const;
    // The entries whose key begins with the prefix, in table order; all of them for an empty one.
    Entries Filter(const std::string& prefix = {}) const;

    // The unit id of a key for a unit type, or the diagnostic text that stands in for it.
    static std::string UnitIdCache(const std::string& key, const AdsConfigsAttribute* attribute);
    template <class T>
    static std::string UnitIdCache(const std::string& key) {
        return UnitIdCache(key, AdsConfigsAttributeOf<T>());
    }
    // As UnitIdCache, but reads and parses the resource on every call.
    static std::string UnitId(const std::string& key, const AdsConfigsAttribute* attribute);
    // The table of a resource path, parsed on first use; nullptr for a missing resource, which is
    // not looked for again. A parse error propagates and caches nothing.
    static std::shared_ptr<const AdsConfigs> AdsConfigsCache(const std::string& path);
    // Forgets every table, so the next run reads them again.
    static void ClearCache();

private:
    static std::string Lookup(const std::string& key, const AdsConfigs* table);

    Entries dictionary;
};
