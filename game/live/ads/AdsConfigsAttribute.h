#pragma once

// The marker of an ad unit type: where its unit-id table lives and the key prefix of its kind.
// A unit type carries it as `static inline const AdsConfigsAttribute kAdsConfigs{"prefix"};`.

#include <string>
#include <utility>

struct AdsConfigsAttribute {
    explicit AdsConfigsAttribute(std::string prefixOfKind)
        : path("ads_config"), prefix(std::move(prefixOfKind)) {}
    AdsConfigsAttribute(std::string pathOfTable, std::string prefixOfKind)
        : path(std::move(pathOfTable)), prefix(std::move(prefixOfKind)) {}

    std::string path;
    std::string prefix;
};

// The marker of a type, or nullptr for a type without one.
template <class T>
const AdsConfigsAttribute* AdsConfigsAttributeOf() {
    if constexpr (requires { T::kAdsConfigs; }) {
        return &T::kAdsConfigs;
    } else {
        return nullptr;
    }
}
