#pragma once

// A checkout counter of the store: its queue places, the goods a customer lays on it, and the
// checkout that scans them (the player at the counter) or packs them (a hired cashier), keeping
// running totals of the goods scanned for the customer at the front.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/spawner/ICounterLevel.h"

class AutoCashier;
class CounterVisualOnUpgrade;
class VisualPaperBag;

class CashierCounter : public engine::Component, public ICheckoutCounter, public ICounterLevel {
public:
    // Scene values.
    std::vector<engine::Ref<::CustomerPosition>> customerPositions;
    engine::Ref<engine::Transform> giveTheChangePosition;
    // A child of the counter; a scanned item jumps to its local position.
    engine::Ref<engine::Transform> packPosition;
    engine::Ref<engine::Transform> staffPosition;
    // Places on the counter top, in laying order.
    std::vector<engine::Ref<engine::Transform>> goodsSlot;
    engine::Ref<CounterVisualOnUpgrade> counterVisualOnUpgrade;
    engine::Ref<VisualPaperBag> paperBag;
    int maxSlot = 4;
    float takeGoodsSpeed = 0.3f;
    // Seconds the hired cashier takes for one customer's goods, laying them down included, while no
    // cashier is assigned; an assigned cashier takes its own checkout time.
    float staffCheckoutTime = 3.f;
    // The hired cashier who works this counter, set by its hire or its restore and kept after.
    engine::Ref<AutoCashier> AssignStaff;

    const std::vector<engine::Ref<::CustomerPosition>>& CustomerPosition() const override {
        return customerPositions;
    }
    engine::Transform& StaffPosition() override;
    glm::vec3 GiveChangePosition() const override;
    int CustomerNumber() const override;
    int FreeSpace() const override { return maxSlot - CustomerNumber(); }
    bool IsAvailable() const override { return FreeSpace() > 0; }
    bool TryGetAvailablePosition(::CustomerPosition*& position) const override;
    engine::Task<void> TakeGoods(IGoods& goods) override;
    // Waits for someone to work the counter, then lets that operator finish the goods; an operator
    // who leaves hands the rest to the next one. The running totals start at 0 here.
    engine::Task<void> CheckoutForCustomer(ICustomer& customer, engine::CancellationToken token) override;
    CheckoutCounterProcess Process() const override { return process; }
    void SetProcess(CheckoutCounterProcess value) { process = value; }
    CheckoutCounterState State() const override { return state; }
    void SetState(CheckoutCounterState value) override { state = value; }
    float LastProfit() const override { return savedProfit; }
    float LastIncome() const override { return savedIncome; }
    bool GoodOnCounter(int& amount) const override;

    // The player's scanning: each tap on one of this counter's goods while the counter overlay is
    // the top popup scans it. Returns when the goods are gone or the player has left.
    engine::Task<void> PlayerPackGoods(ICustomer& customer, engine::CancellationToken token);
    // The hired cashier's packing, last laid first, then the sale is credited (what the player
    // scanned before included) and the totals cleared.
    engine::Task<void> StaffPackGoods(ICustomer& customer, engine::CancellationToken token);
    // The wait after each packed item so that laying down and packing take `checkoutTime`
    // together; never negative, 0 with no goods.
    static float StaffPause(float checkoutTime, float takeGoodsSpeed, int goodsCount);

    void LevelUp() override;

    // The goods lying on the counter, in the order they were put down.
    const std::vector<engine::Ref<IGoods>>& Goods() const { return goodsList; }
    // True when the item lies on this counter.
    bool Holds(const IGoods& goods) const;
    // The price the player set for the item, else its market price; and that price's profit.
    static float SalePrice(const IGoods& goods);
    static float Profit(const IGoods& goods);

private:
    bool Worked() const;
    // Takes the item off the counter into the bag; its price is added to the register.
    void PackIntoBag(IGoods& goods, float price);

    std::vector<engine::Ref<IGoods>> goodsList;
    float savedProfit = 0.f;
    float savedIncome = 0.f;
    CheckoutCounterProcess process = CheckoutCounterProcess::IsChecking;
    CheckoutCounterState state = CheckoutCounterState::UnActive;
};
