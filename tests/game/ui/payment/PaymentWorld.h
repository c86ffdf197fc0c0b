/*
 * Builds the shared world for the payment screen tests. The fixture fills the data service with a
 * currency and an energy table, sets up the pool and money models, and creates a wallet that lays
 * its pieces at a stub counter. A listener component subscribes to the payment and cat messages
 * and keeps what it hears, so tests can compare the register's view with the screen's. Tests reach
 * all of these through the fixture's members and adjust cash and energy themselves.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/content/MoneyPrefabs.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/DataService.h"
#include "game/data/tables/DataStorage.h"
#include "game/data/tables/ShopEnergyPack.h"
#include "game/data/tables/USCurrency.h"
#include "game/framework/messages/Message.h"
#include "game/framework/services/Service.h"
#include "game/live/packs/PacksWorld.h"
#include "game/utility/PoolUtility.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/checkout/IOnPaymentProcessSreen.h"
#include "game/world/checkout/PlayerWallet.h"
#include "game/world/decoration/IMemeCatActivate.h"

namespace testing_support {

// A counter that only says where change goes.
class ChangeCounter final : public ICheckoutCounter {
public:
    // Tests compare where a thrown piece lands with this point, so they read it from here and do
    // not repeat the numbers.
    glm::vec3 change{12.1f, 0.96f, 2.2f};

    const std::vector<engine::Ref<::CustomerPosition>>& CustomerPosition() const override { return places; }
    engine::Transform& StaffPosition() override {
        return engine::GameObject::Create("Staff")->GetTransform();
    }
    glm::vec3 GiveChangePosition() const override { return change; }
    int CustomerNumber() const override { return 0; }
    int FreeSpace() const override { return 0; }
    bool IsAvailable() const override { return false; }
    // Clears the caller's pointer as well as returning false, so no old position can be mistaken
    // for a free one.
    bool TryGetAvailablePosition(::CustomerPosition*& position) const override {
        position = nullptr;
        return false;
    }
    engine::Task<void> TakeGoods(IGoods&) override { co_return; }
    engine::Task<void> CheckoutForCustomer(ICustomer&, engine::CancellationToken) override { co_return; }
    CheckoutCounterProcess Process() const override { return CheckoutCounterProcess::WaitForNext; }
    CheckoutCounterState State() const override { return CheckoutCounterState::ActiveByPlayer; }
    void SetState(CheckoutCounterState) override {}
    float LastProfit() const override { return 0.f; }
    float LastIncome() const override { return 0.f; }
    bool GoodOnCounter(int& amount) const override {
        amount = 0;
        return false;
    }

private:
    std::vector<engine::Ref<::CustomerPosition>> places;
};

// What the register displays and the shop cat were told.
class PaymentListener final : public engine::Component,
                              public IOnPaymentProcessSreen,
                              public IMemeCatActivate {
public:
    void Awake() override {
        Fennick::Soft::Message::Use<std::string>().With(this).Sub(OnPaymentProcess, MemeCat);
    }
    // Takes back the subscriptions with the same two keys as in Awake. The two lists must stay
    // alike, or a message could still be addressed to a destroyed listener.
    void OnDestroy() override {
        Fennick::Soft::Message::Use<std::string>().With(this).UnSub(OnPaymentProcess, MemeCat);
    }
    void OnPCIdle() override { calls.push_back("idle"); }
    void SelectPaymentMethod(PaymentPCScreenType type) override {
        calls.push_back("select " + std::to_string(static_cast<int>(type)));
    }
    // Joins the required amount and the others into one line, each with std::to_string's six
    // decimals: 7.5 with {20, 12.5} becomes "show 7.500000 20.000000 12.500000".
    void OnShow(float require, const std::vector<float>& others) override {
        std::string call = "show " + std::to_string(require);
        for (float other : others) {
            call += " " + std::to_string(other);
        }
        calls.push_back(call);
    }
    // Amount changes are kept apart from calls and only the latest survives, so key presses do not
    // lengthen the list that tests compare whole.
    void OnChangePaymentAmount(float amount, const std::string& shown) override {
        lastAmount = amount;
        lastShown = shown;
    }
    void Activate() override { ++cats; }

    std::vector<std::string> calls;
    // Empty until the first amount arrives, which lets a test tell "never told" from "told zero".
    std::optional<float> lastAmount;
    std::string lastShown;
    int cats = 0;
};

// The store's screens with the wallet's currency table, its models and pool, a wallet at a
// counter the player works, and a listener in the register's place. Energy starts at 5, Cash at 0.
class PaymentWorld : public PacksWorld {
protected:
    PaymentWorld() {
        auto currency = std::make_shared<USCurrency>();
        // Ids run on across both loops, so the coins take 0 to 4 and the bills 5 to 11, in rising
        // value.
        int id = 0;
        for (int cents : {1, 5, 10, 25, 50}) {
            currency->Collection.push_back({.ID = id++,
                                            .Type = CurrencyType::Coin,
                                            .IngameValue = cents / 100.f,
                                            .VisualPath = MoneyPrefabs::kCoinKey});
        }
        for (int dollars : {1, 2, 5, 10, 20, 50, 100}) {
            currency->Collection.push_back({.ID = id++,
                                            .Type = CurrencyType::Paper,
                                            .IngameValue = static_cast<float>(dollars),
                                            .VisualPath = MoneyPrefabs::kBillKey});
        }
        auto energy = std::make_shared<ShopEnergyPack>();
        energy->Collection = {{.ID = 1, .Value = 20, .Price = 10}};
        // Replaces the whole storage with one that holds just these two tables. A payment test
        // that needs another table has to add it to this list.
        Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
            std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{currency, energy});
        auto& engine = engine::Engine::Current();
        engine.Pools().CreatePool(PoolUtility::PoolKey_IngameObject);
        MoneyPrefabs::Register(engine.Assets(), engine.Rendering().Textures());
        wallet = engine::GameObject::Create("PlayerWallet")->AddComponent<PlayerWallet>();
        // The wallet is given the address of a fixture member, so the counter must not be replaced
        // or moved while the wallet is in use.
        wallet->counter = &counter;
        listener = engine::GameObject::Create("Register")->AddComponent<PaymentListener>();
        Energy::SetValue(5);
    }

    ChangeCounter counter;
    // Both pointers refer to components that belong to their game objects, so the fixture does not
    // delete them.
    PlayerWallet* wallet = nullptr;
    PaymentListener* listener = nullptr;
};

}  // namespace testing_support
