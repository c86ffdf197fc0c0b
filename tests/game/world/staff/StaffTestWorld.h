#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/ads/AdRevenueService.h"
#include "engine/platform/ads/AdSdk.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Energy.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/StaffSaveData.h"
#include "game/framework/messages/Message.h"
#include "game/framework/services/Service.h"
#include "game/ui/toast/IOnMessageToast.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/staff/AutoCashier.h"
#include "game/world/staff/StaffManager.h"
#include "support/TempDirectory.h"

namespace testing_support {

// The error toasts published, in order.
class ErrorToasts final : public engine::Component, public IOnMessageToast {
public:
    void Awake() override {
        Fennick::Soft::Message::Use<std::string>().With(this).Sub(IOnMessageToast::Toast);
    }
    void OnDestroy() override {
        Fennick::Soft::Message::Use<std::string>().With(this).UnSub(IOnMessageToast::Toast);
    }
    void OnShowNormalToast(const std::string&) override {}
    void OnShowToastWarning(const std::string&) override {}
    void OnShowToastError(const std::string& content) override { errors.push_back(content); }

    std::vector<std::string> errors;
};

// The store scene on the shipped services and tables, with the outside services over a temporary
// folder, an ad network that answers at once, and the basic cashier licence owned unless a test
// says otherwise.
class StaffTestWorld : public GameTestWorld {
protected:
    StaffTestWorld() : services(folder.Path()) {
        engine::CurrentInstance<engine::OutsideServices>::Publish(&services);
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        engine::AdRevenueService::Reset();
        adSettings.loadLatencySeconds = 0.0;
        adSettings.initLatencySeconds = 0.0;
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        services.RemoteConfig().SetServerValues({{"ads_tier", 0}, {"iap_tier", 0}});
        RegisterGameScenes(GetEngine().Scenes());
        PopupManagerStack::Install();
    }
    ~StaffTestWorld() override {
        engine::LayerMask::ResetLayerNames();
        engine::CurrentInstance<engine::OutsideServices>::Publish(nullptr);
        engine::AdRevenueService::Reset();
    }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }
    static StaffSaveData& Staff() { return *Saves().StaffSaveData; }

    // Loads the store (again, for a restart) and lets the staff manager start.
    void Boot(bool ownLicense = true) {
        engine::AdSdk::Configure(adSettings);
        if (ownLicense) {
            Saves().LicenseSaveData->SaveCashierLicense(StaffManager::kBasicCashierLicense);
        }
        GetEngine().Scenes().LoadScene(FirstSceneName());
        ASSERT_TRUE(RunUntil([this] { return GetEngine().Navigation().IsBuilt(); }, 5));
        Step(3);
        toasts = engine::GameObject::Create("ErrorToasts")->AddComponent<ErrorToasts>();
    }

    static StaffManager& Manager() { return *StaffManager::Current(); }
    static CashierCounter& Counter() {
        return *dynamic_cast<CashierCounter*>(StaffManager::FirstCounter().Get());
    }
    static AutoCashier& Candidate(int i) { return *Manager().autoCashiers[static_cast<std::size_t>(i)]; }
    static std::vector<AutoCashier*> Cashiers() {
        std::vector<AutoCashier*> live;
        for (AutoCashier* cashier : engine::GameObject::FindObjectsOfType<AutoCashier>()) {
            if (cashier->GetGameObject().ActiveInHierarchy()) {
                live.push_back(cashier);
            }
        }
        return live;
    }
    static engine::Component* Top() {
        engine::Component* top = nullptr;
        PopUpUtility::GetPopUpAtTop(top);
        return top;
    }
    static float Distance(const engine::Transform& a, const glm::vec3& b) {
        glm::vec3 offset = a.Position() - b;
        offset.y = 0.f;
        return glm::length(offset);
    }

    TempDirectory folder;
    engine::OutsideServices services;
    engine::AdNetworkSettings adSettings;
    ErrorToasts* toasts = nullptr;
};

}  // namespace testing_support
