/*
 * Loads ad unit tables from JSON text and answers lookups by key. UnitIdCache goes through
 * AdsConfigsCache, which keeps the parsed table of a path and shares it, while UnitId reads the
 * resource afresh; with an attribute given, both end in Lookup, which returns a diagnostic string
 * in place of an id it cannot find. The cache is one map shared by the whole process until
 * ClearCache empties it.
 */
#include "game/live/ads/AdsConfigs.h"

#include <optional>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/serial/Json.h"

namespace {

std::map<std::string, std::shared_ptr<const AdsConfigs>>& Map() {
    static std::map<std::string, std::shared_ptr<const AdsConfigs>> map;
    return map;
}

std::optional<std::string> LoadResource(const std::string& path) {
    engine::AssetCatalog& assets = engine::Engine::Current().Assets();
    // nullopt stands for a missing resource, which keeps it apart from one that exists but is
    // empty.
    if (!assets.Contains(path)) {
        return std::nullopt;
    }
    return assets.LoadText(path);
}

}  // namespace

AdsConfigs::AdsConfigs(std::string_view json) {
    const std::optional<engine::Json> parsed = engine::ParseJson(json);
    if (!parsed || !parsed->is_object()) {
        throw std::invalid_argument("ad unit table: not a JSON object");
    }
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string()) {
            throw std::invalid_argument("ad unit table: the unit id of '" + key + "' is not a string");
        }
        dictionary.emplace_back(key, value.get<std::string>());
    }
}

const std::string& AdsConfigs::operator[](const std::string& key) const {
    // A linear scan; the returned reference points into dictionary and lives no longer than the
    // table.
    for (const auto& [entryKey, id] : dictionary) {
        if (entryKey == key) {
            return id;
        }
    }
    throw std::out_of_range("ad unit table: no key '" + key + "'");
}

bool AdsConfigs::TryGetValue(const std::string& key, std::string& id) const {
    // id is written only on a match, so a miss leaves the caller's value as it was.
    for (const auto& [entryKey, entryId] : dictionary) {
        if (entryKey == key) {
            id = entryId;
            return true;
        }
    }
    return false;
}

AdsConfigs::Entries AdsConfigs::Filter(const std::string& prefix) const {
    Entries result;
    for (const auto& entry : dictionary) {
        // The prefix "inters" matches both "inters" and "inters-open-game".
        if (entry.first.starts_with(prefix)) {
            result.push_back(entry);
        }
    }
    return result;
}

std::string AdsConfigs::Lookup(const std::string& key, const AdsConfigs* table) {
    if (!table) {
        return "missing file configuration";
    }
    std::string id;
    return table->TryGetValue(key, id) ? id : "not found id for key " + key;
}

std::string AdsConfigs::UnitIdCache(const std::string& key, const AdsConfigsAttribute* attribute) {
    if (!attribute) {
        return "missing attribute";
    }
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during Lookup.
    return Lookup(key, AdsConfigsCache(attribute->path).get());
}

std::string AdsConfigs::UnitId(const std::string& key, const AdsConfigsAttribute* attribute) {
    if (!attribute) {
        return "missing attribute";
    }
    const std::optional<std::string> text = LoadResource(attribute->path);
    if (!text) {
        return Lookup(key, nullptr);
    }
    const AdsConfigs table(*text);
    return Lookup(key, &table);
}

std::shared_ptr<const AdsConfigs> AdsConfigs::AdsConfigsCache(const std::string& path) {
    auto& map = Map();
    // A found entry may hold null, which marks a resource already known to be missing.
    if (const auto found = map.find(path); found != map.end()) {
        return found->second;
    }
    const std::optional<std::string> text = LoadResource(path);
    if (!text) {
        map.emplace(path, nullptr);
        return nullptr;
    }
    auto table = std::make_shared<const AdsConfigs>(*text);
    map.emplace(path, table);
    return table;
}

void AdsConfigs::ClearCache() {
    // Tables already handed out stay alive through their shared pointers.
    Map().clear();
}
