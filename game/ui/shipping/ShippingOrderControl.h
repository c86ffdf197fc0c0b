#pragma once

// The delivery queue of the store: every unit bought in the order shop is one order; orders run one
// after another on real-time countdowns saved with their start stamps, so they keep running while
// the game is closed, and each drops its carton or shelf container at the delivery point when due.
// A panel shows the running order's countdown, the number of orders behind it and two speed-ups.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/records/ShippingOrderRecord.h"
#include "game/ui/shipping/EnergyShippingCostSO.h"
#include "game/ui/shipping/IOnStartNewShippingOrder.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SpawnPositions;

class ShippingOrderControl : public engine::Component, public IOnStartNewShippingOrder {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kNoAds = "Ads not available.";
    // Booster ids of the analytics events.
    static constexpr int NORMAL_SHIP = 0;
    static constexpr int FAST_SHIP = 1;
    static constexpr int SHIP_ADS = 6;
    // The spacing of the drops of orders that came due while the game was closed.
    static constexpr float firstSpawnInterval = 0.5f;
    // How far above its drop point a delivery appears, to fall onto the ground.
    static constexpr float spawnPackHeight = 7.f;

    // Template data.
    std::shared_ptr<const EnergyShippingCostSO> costInfoSO;
    engine::Ref<engine::GameObject> shippingOrderPanel;
    engine::Ref<engine::Text> timeCountDownText;
    glm::vec4 timeColor{1.f};
    engine::Ref<engine::Button> adsSpeedUpBtn;
    engine::Ref<engine::Button> energySpeedUpBtn;
    engine::Ref<engine::Text> energyCostText;
    engine::Ref<engine::GameObject> leftBills;
    engine::Ref<engine::Text> leftBillText;
    // The delivery area of the scene; without one nothing can be dropped (logged).
    engine::Ref<SpawnPositions> spawnPositions;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnStartShipProduct(int productID, float packPrice, int packQuantity,
                            const std::string& spawnType) override;

    // Whether an order is under way (the panel is shown).
    bool ShippingInProgress() const;
    // The speed-up at no cost.
    void ShipForFree();
    engine::Button* EnergySpeedUpBtn() const { return energySpeedUpBtn.Get(); }

    int ShippingID() const { return shippingID; }
    int EnergyCost() const { return energyCost; }
    // The orders waiting behind the one in progress.
    const std::vector<ShippingOrderRecord>& WaitingOrders() const { return allShippingRecords; }

private:
    void RestoreQueue();
    void StartRoutine();
    void RefreshWaitingCount();
    void SetPanel(bool shown);
    int CostAt(float ratio) const;
    engine::Task<void> DeliveryRoutine(engine::CancellationToken token, int generation);
    engine::Task<void> Countdown(ShippingOrderRecord order, engine::CancellationToken token);
    engine::Task<void> DropLater(ShippingOrderRecord order, float delay);
    // Drops the order with its own delivery kind; a kind or a drop point that is missing is logged
    // and nothing drops.
    engine::Task<void> Drop(ShippingOrderRecord order);
    void SpeedUp();
    void OnEnergySpeedUp();
    void OnAdsSpeedUp();

    int shippingID = -1;
    int energyCost = 0;
    std::vector<ShippingOrderRecord> allShippingRecords;
    std::unique_ptr<engine::CancellationTokenSource> deliverySource;
    // Which routine is the live one: a cancelled routine that ends late must not mark the queue idle.
    int routineGeneration = 0;
    bool routineRunning = false;
    std::string cachedStringTimeColor;
};
