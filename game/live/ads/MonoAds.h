#pragma once

// The base of every ad unit: a scene component with a key that finds its unit id in the unit-id
// table and registers itself under its own type and, for formats with an interface, under that.

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/AdsConfigs.h"

template <class T, class I = void>
class MonoAds;

// MonoAds<T>: registered under its own type only.
template <class T>
class MonoAds<T, void> : public engine::Component {
public:
    // Ad units wake before every other component of their scene.
    static constexpr int kExecutionOrder = -1000;

    const std::string& UnitId() const { return m_unit_id; }
    const std::string& Key() const { return key; }

    void Awake() override {
        m_unit_id = AdsConfigs::UnitIdCache<T>(key);
        Ads<T>::Add(key, static_cast<T&>(*this));
        registered_ = true;
        engine::Log::Info("add " + key + " " + engine::TypeName<T>());
    }

    void OnDestroy() override {
        if (registered_) {
            Ads<T>::Remove(key);
        }
    }

protected:
    explicit MonoAds(std::string unitKey) : key(std::move(unitKey)) {}

    std::string m_unit_id;
    std::string key;

private:
    // A unit whose registration failed must not take the key from the one that holds it.
    bool registered_ = false;
};

// MonoAds<T, I>: also registered under its format interface I unless m_register_root is off.
template <class T, class I>
class MonoAds : public MonoAds<T>, public I {
public:
    void Awake() override {
        MonoAds<T>::Awake();
        if (m_register_root) {
            Ads<I>::Add(this->key, static_cast<I&>(static_cast<T&>(*this)));
            rootRegistered_ = true;
        }
    }

    void OnDestroy() override {
        if (rootRegistered_) {
            Ads<I>::Remove(this->key);
        }
        MonoAds<T>::OnDestroy();
    }

protected:
    explicit MonoAds(std::string unitKey, bool registerRoot = true)
        : MonoAds<T>(std::move(unitKey)), m_register_root(registerRoot) {}

    bool m_register_root;

private:
    bool rootRegistered_ = false;
};
