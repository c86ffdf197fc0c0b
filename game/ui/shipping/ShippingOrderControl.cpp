/*
 * Runs delivery orders one at a time over two lists: allShippingRecords holds the waiting orders
 * in memory, and the save also holds the one counting down. A message adds an order to both.
 * DeliveryRoutine takes the front order, and Countdown waits it out, removes it from the save and
 * calls Drop. SpeedUp cancels that routine, drops the current order and starts a new routine over
 * the re-timed rest. Start rebuilds the queue from the save and drops what came due meanwhile.
 * shippingID is -1 between countdowns.
 */
#include "game/ui/shipping/ShippingOrderControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/async/Delay.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/OutsideServices.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Pack.h"
#include "game/framework/services/Service.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/shipping/ShippingTimeUtility.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/TimeUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/delivery/SpawnPositions.h"
#include "game/world/delivery/SpawnerFactory.h"

namespace {

using Fennick::Soft::Message;

// Null when the service or its order records are missing; the callers check for it and carry on
// with the list in memory.
ShippingOrderData* Saved() {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->ShippingOrderData) {
        engine::Log::Error("ShippingOrderControl: no save records; the delivery queue is not kept");
        return nullptr;
    }
    return saves->ShippingOrderData.get();
}

engine::DateTime StartOf(const ShippingOrderRecord& order) {
    return TimeUtility::GetLocalFromUnixTimeMilliseconds(order.productStartShippingDate);
}

// The due time derives from the saved stamp, so it survives a restart: a start at 12:00:00 with 90
// seconds ends at 12:01:30.
engine::DateTime EndOf(const ShippingOrderRecord& order) {
    return StartOf(order).AddSeconds(order.shipTime);
}

std::string HexColour(const glm::vec4& colour) {
    // Six digits and the terminator. Clamping holds each channel to two digits so the text fits;
    // 0.5 becomes 127.5, rounds to 128 and prints as 80.
    char digits[7];
    const auto channel = [](float value) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
    };
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", channel(colour.r), channel(colour.g),
                  channel(colour.b));
    return digits;
}

}  // namespace

void ShippingOrderControl::Awake() {
    Message::Use<std::string>().With(this).Sub(StartShipping);
}

void ShippingOrderControl::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(StartShipping);
    if (deliverySource) {
        deliverySource->Cancel();
    }
}

void ShippingOrderControl::Start() {
    SetPanel(false);
    // Cached before any countdown starts, since the countdown text is built with it every second.
    cachedStringTimeColor = HexColour(timeColor);
    energyCost = CostAt(1.f);
    RestoreQueue();
    EngineUtilityExtension::ListenClick(energySpeedUpBtn, this, &ShippingOrderControl::OnEnergySpeedUp);
    EngineUtilityExtension::ListenClick(adsSpeedUpBtn, this, &ShippingOrderControl::OnAdsSpeedUp);
    if (!allShippingRecords.empty()) {
        StartRoutine();
    }
}

void ShippingOrderControl::RestoreQueue() {
    allShippingRecords.clear();
    ShippingOrderData* saved = Saved();
    if (!saved || saved->ShippingOrderRecords().empty()) {
        return;
    }
    const engine::DateTime now = TimeUtility::GetDateTimeNow();
    int spacingIndex = 0;
    std::vector<ShippingOrderRecord> stayed;
    for (const ShippingOrderRecord& order : saved->ShippingOrderRecords()) {
        if (now >= EndOf(order)) {
            ++spacingIndex;
            // The index is raised first, so three overdue orders drop after 0.5, 1.0 and 1.5
            // seconds rather than all together.
            DropLater(order, firstSpawnInterval * static_cast<float>(spacingIndex)).Forget();
        } else {
            allShippingRecords.push_back(order);
            stayed.push_back(order);
        }
    }
    // Overdue orders leave the save here. DropLater does not touch the save, so without this they
    // would drop again on the next start.
    saved->SetAllRecords(std::move(stayed));
}

void ShippingOrderControl::OnStartShipProduct(int productID, float packPrice, int packQuantity,
                                              const std::string& spawnType) {
    ShippingOrderData* saved = Saved();
    engine::DateTime start = TimeUtility::GetDateTimeNow();
    if (saved && !saved->ShippingOrderRecords().empty()) {
        // Back to back behind the last order while it still runs.
        const engine::DateTime lastEnd = EndOf(saved->ShippingOrderRecords().back());
        // The later of the two times wins. An order placed at 12:00:30 behind one ending at
        // 12:01:30 starts at 12:01:30; had that one ended at 12:00:10, it would start at once.
        start = std::max(start, lastEnd);
    }
    const auto shipTime = static_cast<float>(ShippingTimeUtility::GetShippingTime(packPrice));
    ShippingOrderRecord order(productID, start, shipTime, packQuantity, spawnType);
    allShippingRecords.push_back(order);
    if (saved) {
        // The memory list took its copy above, because this move gives the record away.
        saved->AddShippingRecord(std::move(order));
    }
    // A live routine reaches the new order by itself, so only the count needs a refresh. A second
    // routine would count two orders down at the same time.
    if (routineRunning) {
        RefreshWaitingCount();
    } else {
        StartRoutine();
    }
}

bool ShippingOrderControl::ShippingInProgress() const {
    return shippingOrderPanel && shippingOrderPanel->ActiveInHierarchy();
}

void ShippingOrderControl::StartRoutine() {
    // Linking to the destroy token lets either a speed-up or the end of this component stop the
    // routine.
    deliverySource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    // Set before the call: if the routine ran to its end inside it, setting the flag afterwards
    // would leave an idle queue marked as running.
    routineRunning = true;
    DeliveryRoutine(deliverySource->Token(), ++routineGeneration).Forget();
}

engine::Task<void> ShippingOrderControl::DeliveryRoutine(engine::CancellationToken token, int generation) {
    SetPanel(true);
    while (!token.IsCancellationRequested()) {
        if (allShippingRecords.empty()) {
            shippingID = -1;
            energyCost = CostAt(1.f);
            SetPanel(false);
            if (generation == routineGeneration) {
                routineRunning = false;
            }
            co_return;
        }
        ShippingOrderRecord order = allShippingRecords.front();
        // Taken off the list before the count is refreshed, so the badge counts just the orders
        // behind this one: three queued show 2. The save keeps the record until the countdown
        // ends.
        allShippingRecords.erase(allShippingRecords.begin());
        shippingID = order.idProduct;
        RefreshWaitingCount();
        co_await Countdown(std::move(order), token);
    }
}

engine::Task<void> ShippingOrderControl::Countdown(ShippingOrderRecord order,
                                                   engine::CancellationToken token) {
    // This duration only scales the energy price; the wait itself comes from the order's stamps.
    // It is worked out again from the current shipping time, so it is 0 once the flash-ship pack
    // is owned, and it stays the order's own shipTime when the id has no Item row.
    float fullDuration = order.shipTime;
    const Item* items = Database::Get<Item>();
    if (const ItemData* row = items ? items->GetRowByID(order.idProduct) : nullptr) {
        fullDuration = static_cast<float>(
            ShippingTimeUtility::GetShippingTime(row->UnitBoughtPrice * GameConst::GoodsInPack));
    } else {
        engine::Log::Info("Can not find item with id = " + std::to_string(order.idProduct) + " in database");
    }
    const double untilEnd = (EndOf(order) - TimeUtility::GetDateTimeNow()).TotalSeconds();
    // Rounding down matters for an order just past due: -0.4 becomes -1 and skips the loop, where
    // a plain cast would give 0 and wait one more second.
    auto timeLeft = static_cast<int>(std::floor(untilEnd));
    // Zero is included, so 2.7 seconds left shows 2, 1 and 0 over three one-second waits and the
    // order does not arrive early.
    while (timeLeft >= 0 && !token.IsCancellationRequested()) {
        if (timeCountDownText) {
            timeCountDownText->SetText("Time left: <color=#" + cachedStringTimeColor + ">" +
                                       engine::NumberFormat::Format(timeLeft / 60, "00") + ":" +
                                       engine::NumberFormat::Format(timeLeft % 60, "00") + "</color>");
        }
        // With 45 of 90 seconds left the share is 0.5. A zero duration cannot be divided by, so
        // the share is then 1 while seconds remain and 0 at the end.
        const float ratio = fullDuration > 0.f
                                ? std::clamp(static_cast<float>(timeLeft) / fullDuration, 0.f, 1.f)
                                : (timeLeft > 0 ? 1.f : 0.f);
        // With no duration and no seconds left the price is 0, whatever the cost table lists for a
        // share of 0.
        energyCost = fullDuration > 0.f || timeLeft > 0 ? CostAt(ratio) : 0;
        if (energyCostText) {
            energyCostText->SetText(std::to_string(energyCost) + " <sprite=0>");
        }
        --timeLeft;
        // Unscaled time keeps the countdown going when game time is slowed or paused.
        co_await engine::Delay(1.0, engine::DelayType::Unscaled, token);
    }
    // A cancelled countdown must not touch the order. After a speed-up, SpeedUp handles it and
    // shippingID may already name the next one; after a destroy, the record stays saved for the
    // next RestoreQueue.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (ShippingOrderData* saved = Saved()) {
        // The record is found through shippingID, so this has to come before the reset to -1.
        saved->RemoveShippingRecord(shippingID);
    }
    // Nothing is in progress while it drops: a speed-up now has nothing to charge for.
    shippingID = -1;
    // The next countdown waits for this drop to finish. Its end stamp is fixed, so the time spent
    // here comes off its own wait.
    co_await Drop(std::move(order));
    ScreenAnalytics::LogBooster(NORMAL_SHIP);
}

// Takes the order by value, because RestoreQueue has long finished its loop and replaced the saved
// list when the delay ends.
engine::Task<void> ShippingOrderControl::DropLater(ShippingOrderRecord order, float delay) {
    co_await engine::Delay(delay, engine::DelayType::Unscaled, GetDestroyCancellationToken());
    co_await Drop(std::move(order));
    ScreenAnalytics::LogBooster(NORMAL_SHIP);
}

engine::Task<void> ShippingOrderControl::Drop(ShippingOrderRecord order) {
    std::unique_ptr<IShipperSpawner> spawner = SpawnerFactory::CreateShipperSpawner(order.spawnerType);
    if (!spawner) {
        engine::Log::Error("ShippingOrderControl: the order of product " + std::to_string(order.idProduct) +
                           " has no delivery kind; nothing drops");
        co_return;
    }
    engine::Transform* point = nullptr;
    if (!spawnPositions) {
        engine::Log::Error("ShippingOrderControl: the scene has no delivery area; nothing drops");
        co_return;
    }
    if (order.spawnerType == SpawnerFactory::ShelfPackSpawner) {
        point = spawnPositions->GetFurnitureSpawnPosition();
    } else {
        // Goods drop where their kind drops: the carton's item.
        const Pack* packs = Database::Get<Pack>();
        const PackData* pack = packs ? packs->GetRowByID(order.idProduct) : nullptr;
        // When no Pack row matches, the order's id is itself used as the item id.
        point = spawnPositions->GetSpawnPosition(pack ? pack->ItemID : order.idProduct);
    }
    if (!point) {
        co_return;
    }
    const glm::vec3 position = point->Position() + glm::vec3(0.f, spawnPackHeight, 0.f);
    // glm::quat takes w first, so this is the identity: the container appears unrotated.
    co_await spawner->SpawnContainer(order.idProduct, position, glm::quat(1.f, 0.f, 0.f, 0.f));
}

// Finishes the current order at once and re-times the rest from now. Payment is left to the
// callers: OnEnergySpeedUp charges first, and ShipForFree does not charge. With no order counting
// down, it just restarts whatever is waiting.
void ShippingOrderControl::SpeedUp() {
    // The old routine is cancelled first, so its countdown cannot drop the same order a second
    // time.
    if (deliverySource && !deliverySource->IsCancellationRequested()) {
        deliverySource->Cancel();
    }
    deliverySource.reset();
    routineRunning = false;
    ShippingOrderData* saved = Saved();
    if (shippingID >= 0) {
        if (const ShippingOrderRecord* order = saved ? saved->GetRecordByID(shippingID) : nullptr) {
            // Copied before the removal, which would leave the pointer without its record.
            ShippingOrderRecord dropped = *order;
            saved->RemoveShippingRecord(shippingID);
            // Not awaited, so the next countdown starts without waiting for the container to
            // spawn.
            Drop(std::move(dropped)).Forget();
        } else {
            const std::string message = "Null on record with shippingID = " + std::to_string(shippingID);
            engine::Log::Error("ShippingOrderControl: " + message);
            if (auto* services = engine::CurrentInstance<engine::OutsideServices>::Find()) {
                services->Crashes().LogException(message);
            }
        }
        ScreenAnalytics::LogBooster(FAST_SHIP);
    }
    shippingID = -1;
    energyCost = CostAt(1.f);
    if (allShippingRecords.empty()) {
        SetPanel(false);
        return;
    }
    // The waiting orders follow each other from now on.
    std::vector<ShippingOrderRecord> retimed = saved ? saved->ShippingOrderRecords() : allShippingRecords;
    engine::DateTime t = TimeUtility::GetDateTimeNow();
    // Three orders of 90 seconds start 0, 90 and 180 seconds from now. With their old stamps they
    // would still wait out the time that was just skipped.
    for (ShippingOrderRecord& order : retimed) {
        order.productStartShippingDate = TimeUtility::GetConvertedFromDateTime(t);
        t = t.AddSeconds(order.shipTime);
    }
    // Both lists need the new stamps: the countdown reads this one, and a restart reads the saved
    // one. The copy precedes the move that gives retimed away.
    allShippingRecords = retimed;
    if (saved) {
        saved->SetAllRecords(std::move(retimed));
    }
    StartRoutine();
}

void ShippingOrderControl::ShipForFree() {
    SpeedUp();
}

void ShippingOrderControl::OnEnergySpeedUp() {
    UXUtility::PlaySfx(kClickSound);
    if (shippingID < 0) {
        return;
    }
    // Read once, so the amount checked is the amount charged, although energyCost changes as the
    // countdown runs. A balance equal to the price is enough.
    const int price = energyCost;
    if (Energy::Value().value < price) {
        SupplyShortage::ShowOutOfEnergy();
        return;
    }
    Energy::UpdateManual(Energy(-price));
    SpeedUp();
}

void ShippingOrderControl::OnAdsSpeedUp() {
    UXUtility::PlaySfx(kClickSound);
    if (shippingID < 0) {
        return;
    }
    // Captured in place of a bare pointer, so the callback can test whether this component still
    // exists.
    engine::Ref<ShippingOrderControl> self(this);
    ScreenAds::RequestRewardAds(
        [self] {
            // The ad takes a while: the order may have arrived, or the store closed, meanwhile.
            if (!self || self->shippingID < 0) {
                return;
            }
            ScreenAnalytics::LogBooster(SHIP_ADS);
            self->SpeedUp();
        },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}

void ShippingOrderControl::RefreshWaitingCount() {
    if (leftBills) {
        leftBills->SetActive(!allShippingRecords.empty());
    }
    // At zero the badge is hidden, so its text is left as it was.
    if (leftBillText && !allShippingRecords.empty()) {
        leftBillText->SetText(std::to_string(allShippingRecords.size()));
    }
}

void ShippingOrderControl::SetPanel(bool shown) {
    if (shippingOrderPanel && shippingOrderPanel->ActiveSelf() != shown) {
        shippingOrderPanel->SetActive(shown);
    }
}

int ShippingOrderControl::CostAt(float ratio) const {
    // Without a cost table a speed-up costs 0.
    return costInfoSO ? costInfoSO->GetEnergyCost(ratio) : 0;
}
