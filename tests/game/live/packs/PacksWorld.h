/*
 * Sets up the world in which the shop's screens are tested over the ad stack, and records the
 * toasts they raise. The constructor wires services, tables, popups and balances; SetUp then
 * starts the ad network and waits until the rewarded unit is ready, so a test body begins with an
 * ad to show. Toasts arrive over the string message channel and are kept by ToastRecorder for
 * comparison. The sound service, the purchase store and the tables are reached through static
 * access, so each construction sets them anew.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PurchaseStore.h"
#include "engine/ui/Screen.h"
#include "game/RecordingSound.h"
#include "game/content/GamePopups.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ToastManagerPrefab.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Diamond.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/DataService.h"
#include "game/data/tables/DataStorage.h"
#include "game/data/tables/ShopCashPack.h"
#include "game/data/tables/ShopEnergyPack.h"
#include "game/framework/messages/Message.h"
#include "game/framework/services/Service.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/AdsTestWorld.h"
#include "game/ui/toast/IOnMessageToast.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"

namespace testing_support {

// Every toast published, in order, with its look.
class ToastRecorder final : public engine::Component, public IOnMessageToast {
public:
    // Equality and printing let gtest compare whole entries and show a mismatch in readable form:
    // {'w', "Full"} prints as w:"Full".
    struct Entry {
        char look;  // 'n'ormal, 'w'arning, 'e'rror
        std::string content;
        bool operator==(const Entry&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
            return out << entry.look << ":\"" << entry.content << '"';
        }
    };

    void Awake() override {
        Fennick::Soft::Message::Use<std::string>().With(this).Sub(IOnMessageToast::Toast);
    }
    void OnDestroy() override {
        // Names the same owner and handler as the Sub in Awake, so that this recorder's own
        // subscription is the one that ends.
        Fennick::Soft::Message::Use<std::string>().With(this).UnSub(IOnMessageToast::Toast);
    }
    // The three handlers differ just in the letter they store. One shared vector keeps the order
    // across looks, which separate lists would lose.
    void OnShowNormalToast(const std::string& content) override { toasts.push_back({'n', content}); }
    void OnShowToastWarning(const std::string& content) override { toasts.push_back({'w', content}); }
    void OnShowToastError(const std::string& content) override { toasts.push_back({'e', content}); }

    std::vector<Entry> toasts;
};

// The store's screens over the real ad stack: a rewarded unit that fills at once, the popup root
// with the game's templates, the toast layer, a recording sound service and small pack tables.
// Diamonds start at 1000.
class PacksWorld : public AdsTestWorld {
protected:
    PacksWorld() {
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl = &sound;
        // UseTables dereferences the DataService it gets from Service, so the services have to be
        // loaded before this line.
        UseTables({{.ID = 7, .Value = 333, .Price = 10}}, {{.ID = 1, .Value = 20, .Price = 10}});
        engine::PurchaseStore::Reset();
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject::Create("[Popups]")->AddComponent<Vantor::UIManager::Runtime::PopupManager>();
        PopupManagerStack::Install();
        RegisterGamePopups();
        BuildToastManager();
        toasts = engine::GameObject::Create("Toasts")->AddComponent<ToastRecorder>();
        Diamond::SetValue(1000);
        Cash::SetValue(0.f);
    }
    // Reset here as well as in the constructor, so that store state set by one test does not reach
    // a later one that uses another fixture.
    ~PacksWorld() override { engine::PurchaseStore::Reset(); }

    void SetUp() override {
        StartNetwork();
        reward = AddUnit<AdNetworkRewarded>("reward");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a unit
        // that never filled.
        ASSERT_TRUE(RunUntil([this] { return reward->Ready(); }));
    }

    // Replaces the whole storage, not single rows: a test that calls this again must pass both
    // tables, and the two default packs are gone.
    static void UseTables(std::vector<ShopCashPackItem> cash, std::vector<ShopEnergyPackItem> energy) {
        auto cashTable = std::make_shared<ShopCashPack>();
        cashTable->Collection = std::move(cash);
        auto energyTable = std::make_shared<ShopEnergyPack>();
        energyTable->Collection = std::move(energy);
        Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
            std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{cashTable, energyTable});
    }

    // Shows the next rewarded ad to its end, or closes it early.
    void AdsCloseEarly(bool early) {
        Configure([early](engine::AdNetworkSettings& settings) { settings.closeEarly = early; });
    }
    void AdsFill(double fill) {
        Configure([fill](engine::AdNetworkSettings& settings) { settings.fill = fill; });
    }

    static engine::Component* Top() {
        // Starts as null so that the result is defined even if the call below leaves its argument
        // untouched.
        engine::Component* top = nullptr;
        PopUpUtility::GetPopUpAtTop(top);
        return top;
    }

    RecordingSound sound;
    ToastRecorder* toasts = nullptr;
    // Null until SetUp has added the unit, so it can't be used from a derived fixture's
    // constructor.
    AdNetworkRewarded* reward = nullptr;
};

}  // namespace testing_support
