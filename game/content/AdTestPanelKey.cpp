#include "game/content/AdTestPanelKey.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/content/AdTestPanelPrefab.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/AdsConfigs.h"
#include "game/live/ads/Element.h"
#include "game/live/ads/IInters.h"
#include "game/live/ads/IReward.h"

namespace {

// Units for the rewarded and interstitial keys of the table that have none in the scene.
void SupplyMissingUnits() {
    const std::shared_ptr<const AdsConfigs> table = AdsConfigs::AdsConfigsCache(Element::kTablePath);
    if (!table) {
        return;  // the panel's rows say why they cannot be built
    }
    engine::GameObject* units = nullptr;
    auto holder = [&units] {
        if (!units) {
            units = engine::GameObject::Create("AdTestUnits");
            if (!engine::GameObject::FindObjectOfType<AdNetworkManager>()) {
                units->AddComponent<AdNetworkManager>();
            }
        }
        return units;
    };
    for (const auto& [key, id] : table->Filter("reward")) {
        IReward* unit = nullptr;
        if (!Ads<IReward>::TryGet(key, unit)) {
            holder()->AddComponent<AdNetworkRewarded>(key);
        }
    }
    for (const auto& [key, id] : table->Filter("inters")) {
        IInters* unit = nullptr;
        if (!Ads<IInters>::TryGet(key, unit)) {
            holder()->AddComponent<AdNetworkInters>(key);
        }
    }
}

}  // namespace

AdTestPanelKey* AdTestPanelKey::Create() {
    engine::GameObject* object = engine::GameObject::Create("AdTestPanelKey");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<AdTestPanelKey>();
}

void AdTestPanelKey::Update() {
    if (engine::Input::GetKeyDown(kKey)) {
        Toggle();
    }
}

engine::GameObject& AdTestPanelKey::Open() {
    if (engine::GameObject* panel = panel_.Get()) {
        panel->SetActive(true);
        return *panel;
    }
    SupplyMissingUnits();
    engine::GameObject* panel = AdTestPanelPrefab::Build();
    panel_ = panel;
    return *panel;
}

void AdTestPanelKey::Toggle() {
    engine::GameObject* panel = panel_.Get();
    if (panel && panel->ActiveSelf()) {
        panel->SetActive(false);
    } else {
        Open();
    }
}
