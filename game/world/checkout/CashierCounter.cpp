/*
 * Runs a checkout at the counter: goods are laid on slots, scanned by the player or a staff
 * cashier, and sent into the paper bag. TakeGoods fills goodsList, CheckoutForCustomer waits for
 * an operator and hands the list to PlayerPackGoods or StaffPackGoods, and both pass each scanned
 * item through PackIntoBag. The list and the running totals savedIncome and savedProfit are
 * members, so a new operator goes on where the last one stopped. The staff path credits the totals
 * and zeroes them itself, while the player path leaves them standing.
 */
#include "game/world/checkout/CashierCounter.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/tables/ItemData.h"
#include "game/framework/services/Service.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/CounterVisualOnUpgrade.h"
#include "game/world/checkout/ICounterOverlay.h"
#include "game/world/checkout/PaymentPCUtility.h"
#include "game/world/checkout/VisualPaperBag.h"
#include "game/world/goods/IGoods.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/outline/IOutlineRenderer.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ShelfPriceTag.h"
#include "game/world/staff/AutoCashier.h"

namespace {

constexpr float kLayJumpPower = 0.2f;
constexpr float kBagJumpPower = 0.5f;
constexpr float kJumpTime = 0.5f;

// Null when the item has no outline renderer; callers test for it.
IOutlineRenderer* Outline(IGoods& goods) {
    return goods.GetTransform().GetGameObject().GetComponent<IOutlineRenderer>();
}

std::string Invariant(float price) {
    return engine::NumberFormat::Format(price);
}

// Scanning clicks count while the topmost pop-up is a counter overlay. With no pop-up open, or
// another one on top, the player's clicks scan nothing.
bool OverlayOnTop() {
    engine::Component* top = nullptr;
    return PopUpUtility::GetPopUpAtTop(top) && dynamic_cast<ICounterOverlay*>(top) != nullptr;
}

}  // namespace

engine::Transform& CashierCounter::StaffPosition() {
    return staffPosition ? *staffPosition : GetTransform();
}

glm::vec3 CashierCounter::GiveChangePosition() const {
    return giveTheChangePosition ? giveTheChangePosition->Position() : GetTransform().Position();
}

int CashierCounter::CustomerNumber() const {
    return static_cast<int>(std::count_if(customerPositions.begin(), customerPositions.end(),
                                          [](const auto& place) { return place && place->IsOccupied; }));
}

// Gives the first free place in list order but does not reserve it: a second call returns the same
// place until its IsOccupied is set.
bool CashierCounter::TryGetAvailablePosition(::CustomerPosition*& position) const {
    for (const auto& place : customerPositions) {
        if (place && !place->IsOccupied) {
            position = place.Get();
            return true;
        }
    }
    position = nullptr;
    return false;
}

bool CashierCounter::GoodOnCounter(int& amount) const {
    amount = static_cast<int>(goodsList.size());
    return amount != 0;
}

bool CashierCounter::Holds(const IGoods& goods) const {
    // Compares the objects, not their item ids, so two pieces of one product stay distinct.
    return std::any_of(goodsList.begin(), goodsList.end(),
                       [&goods](const engine::Ref<IGoods>& item) { return item.Get() == &goods; });
}

float CashierCounter::SalePrice(const IGoods& goods) {
    const ItemData* row = goods.GetItemData();
    return row ? ShelfPriceTag::SellingPrice(row->ID, row->MarketPrice) : 0.f;
}

float CashierCounter::Profit(const IGoods& goods) {
    const ItemData* row = goods.GetItemData();
    // Selling price less purchase price: sold at 5 and bought at 3 gives 2, and a price below cost
    // gives a negative profit. Goods without a row count as 0, as in SalePrice.
    return row ? SalePrice(goods) - row->UnitBoughtPrice : 0.f;
}

engine::Task<void> CashierCounter::TakeGoods(IGoods& goods) {
    // Besides having no place to lay the item, an empty list would make size() - 1 below wrap
    // round to a huge index.
    if (goodsSlot.empty()) {
        engine::Log::Error("CashierCounter: no goods slots on " + GetGameObject().Name());
        co_return;
    }
    // Goods beyond the last slot share it: with 4 slots the first four items take 0 to 3, and the
    // fifth and later ones take 3 again.
    const std::size_t slot = std::min(goodsList.size(), goodsSlot.size() - 1);
    engine::Transform& item = goods.GetTransform();
    item.SetParent(goodsSlot[slot].Get());
    engine::Engine::Current().Tweens().LocalJump(item, glm::vec3(0.f), kLayJumpPower, 1, kJumpTime);
    item.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    if (IOutlineRenderer* outline = Outline(goods)) {
        outline->RenderOutline(true);
        outline->SetIgnoreRaycast(true);
    }
    // Gives the player's click something to hit; PackIntoBag removes it again.
    item.GetGameObject().AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.f));
    // Listed before the pause, so the item already counts as lying on the counter while the caller
    // waits.
    goodsList.push_back(goods.Self());
    co_await engine::Delay(takeGoodsSpeed);
}

bool CashierCounter::Worked() const {
    return state == CheckoutCounterState::ActiveByPlayer || state == CheckoutCounterState::ActiveByStaff;
}

engine::Task<void> CashierCounter::CheckoutForCustomer(ICustomer& customer, engine::CancellationToken token) {
    // Cleared once per customer, outside the loop, so that a change of operator keeps what has
    // been scanned.
    savedProfit = 0.f;
    savedIncome = 0.f;
    while (true) {
        co_await engine::WaitUntil([this] { return Worked(); }, token);
        process = CheckoutCounterProcess::IsChecking;
        PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::TotalScreen);
        co_await engine::NextFrame(token);
        // Empties the register's display first; the amount already scanned is then shown again as
        // one sum.
        PaymentPCUtility::OnShow(0.f, {});
        if (savedIncome != 0.f) {
            // A resumed checkout: the register goes on from what was scanned before.
            PaymentPCUtility::OnChangePaymentAmount(savedIncome, Invariant(savedIncome));
        }
        if (state == CheckoutCounterState::ActiveByPlayer) {
            co_await PlayerPackGoods(customer, token);
        } else if (state == CheckoutCounterState::ActiveByStaff) {
            co_await StaffPackGoods(customer, token);
        }
        // Goods left mean the operator left (even in the frame before the scan began): the
        // customer waits at the counter for the next one.
        if (goodsList.empty()) {
            break;
        }
    }
    process = CheckoutCounterProcess::WaitForNext;
}

engine::Task<void> CashierCounter::PlayerPackGoods(ICustomer&, engine::CancellationToken token) {
    while (!goodsList.empty()) {
        InGamePointerControl* pointer = InGamePointerControl::Instance();
        engine::RaycastHit hit;
        if (pointer && pointer->RaycastClick(hit) && OverlayOnTop()) {
            IGoods* goods =
                hit.collider ? EngineUtilityExtension::TryGetObjectOfType<IGoods>(*hit.collider) : nullptr;
            // Goods that do not lie on this counter are ignored, even if the click hits them.
            if (goods && Holds(*goods)) {
                // Taken off the list before it is priced, so another click during its jump into
                // the bag cannot charge it twice.
                std::erase_if(goodsList,
                              [goods](const engine::Ref<IGoods>& item) { return item.Get() == goods; });
                const float price = SalePrice(*goods);
                savedIncome += price;
                savedProfit += Profit(*goods);
                UXUtility::PlaySfx("payment_scan");
                PackIntoBag(*goods, price);
                co_await engine::NextFrame(token);
            }
        }
        // Tested after the scan, so an item clicked in this pass is still counted. The rest stays
        // in goodsList for the next operator.
        if (state != CheckoutCounterState::ActiveByPlayer) {
            co_return;
        }
        co_await engine::NextFrame(token);
    }
}

float CashierCounter::StaffPause(float checkoutTime, float takeGoodsSpeed, int goodsCount) {
    if (goodsCount <= 0) {
        return 0.f;
    }
    const float n = static_cast<float>(goodsCount);
    // Shares out the time left after laying the goods. With 6 s in all, 0.5 s to lay an item and 4
    // items, the pause is (6 - 2) / 4 = 1 s. With 1 s in all it would be -0.25, which is raised to
    // 0. The check above keeps a count of zero out of the division.
    return std::max(0.f, (checkoutTime - takeGoodsSpeed * n) / n);
}

engine::Task<void> CashierCounter::StaffPackGoods(ICustomer&, engine::CancellationToken token) {
    // The totals go on from what the player scanned before handing over, so that is credited too.
    const engine::Ref<AutoCashier> cashier = AssignStaff;
    const float checkoutTime = cashier ? cashier->StatData.CheckoutTime : staffCheckoutTime;
    // Worked out once from the goods present at the start; after a handover the full checkout time
    // is therefore set against the goods that are left.
    const float pause = StaffPause(checkoutTime, takeGoodsSpeed, static_cast<int>(goodsList.size()));
    if (cashier) {
        cashier->CheckingGoods(true);
    }
    // Goes from the last item laid to the first. Unlike the player's loop it does not look at
    // state, so a staff scan that has begun does not stop when the operator changes.
    while (!goodsList.empty()) {
        engine::Ref<IGoods> item = goodsList.back();
        goodsList.pop_back();
        // An item that no longer exists is dropped without a price or a pause.
        if (!item) {
            continue;
        }
        const float price = SalePrice(*item);
        savedIncome += price;
        savedProfit += Profit(*item);
        PackIntoBag(*item, price);
        co_await engine::Delay(pause, token);
    }
    // Tested again because the cashier may have gone during the pauses.
    if (cashier) {
        cashier->CheckingGoods(false);
    }
    const float takings = savedIncome;
    const float profit = savedProfit;
    // The sale is credited once, after the last item: money first, then the day's statistics and a
    // fixed amount of experience that does not depend on the number of goods.
    Cash::UpdateManual(Cash(takings));
    if (auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>()) {
        if (saves->StatisticalSaveData) {
            saves->StatisticalSaveData->AddServedCustomer(1);
            saves->StatisticalSaveData->AddTodayIncome(takings);
            saves->StatisticalSaveData->AddTodayProfit(profit);
        }
        if (saves->PlayerSaveData) {
            saves->PlayerSaveData->AddExp(GameConst::ExpPerPayment);
        }
    }
    // Already credited, so the totals must not stay behind in the members.
    savedProfit = 0.f;
    savedIncome = 0.f;
}

void CashierCounter::PackIntoBag(IGoods& goods, float price) {
    PaymentPCUtility::OnChangePaymentAmount(price, Invariant(price));
    engine::Transform& item = goods.GetTransform();
    // The jump below runs in the counter's local space and uses packPosition's local position, so
    // the two agree as long as packPosition hangs directly under the counter.
    item.SetParent(&GetTransform());
    // The object goes back to the pool, so the outline, the raycast setting and the collider from
    // TakeGoods are undone first.
    if (IOutlineRenderer* outline = Outline(goods)) {
        outline->RenderOutline(false);
        outline->SetIgnoreRaycast(false);
    }
    if (auto* collider = item.GetGameObject().GetComponent<engine::BoxCollider>()) {
        engine::Object::Destroy(collider);
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // The laying jump may still be running; left alive, it would pull the item towards its slot
    // while the new jump moves it to the bag.
    tweens.Kill(&item);
    const glm::vec3 bag = packPosition ? packPosition->LocalPosition() : glm::vec3(0.f);
    engine::Ref<VisualPaperBag> bagVisual = paperBag;
    // The callback fires half a second later, when the item or the bag may be gone, so it holds
    // Refs and tests both.
    auto jumping = engine::Ref<engine::Transform>::Of(&item.GetGameObject(), &item);
    tweens.LocalJump(item, bag, kBagJumpPower, 1, kJumpTime).OnComplete([jumping, bagVisual] {
        if (jumping) {
            PoolUtility::DeSpawnObject(jumping.Get());
        }
        if (bagVisual) {
            bagVisual->PlayVisual();
        }
    });
}

void CashierCounter::LevelUp() {
    // Changes the counter's look and nothing else; a counter without this part stays as it is.
    if (counterVisualOnUpgrade) {
        counterVisualOnUpgrade->ResetVisual();
    }
}
