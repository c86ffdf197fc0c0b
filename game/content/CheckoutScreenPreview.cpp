/*
 * Mounts the player at the counter and gives the counter to an operator that a driver component
 * ticks. StopFor turns a name into the stop that Start takes, and Start finds the scene objects
 * before it creates anything. Once the operator reports its stop, the driver logs it a single time
 * and ticks no more.
 */
#include "game/content/CheckoutScreenPreview.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/player/MainPlayer.h"

namespace {

// Runs the operator once a frame, before the counter's routines read the taps.
class CheckoutScreenDriver final : public engine::Component {
public:
    static constexpr int kExecutionOrder = -50;

    void Update() override {
        if (!operator_ || told_) {
            return;
        }
        operator_->Tick();
        if (operator_->Stopped()) {
            told_ = true;
            engine::Log::Info(
                "CheckoutScreenPreview: customer " + std::to_string(operator_->ScreensOpened()) +
                "'s payment screen is open mid-entry at frame " + std::to_string(engine::Time::FrameCount()));
        }
    }

    // Empty until Start fills it just after adding the component; Update does nothing before that.
    std::optional<CounterOperator> operator_;

private:
    bool told_ = false;
};

}  // namespace

std::optional<CounterOperator::StopAt> CheckoutScreenPreview::StopFor(std::string_view method) {
    if (method == "cash") {
        return CounterOperator::StopAt::CashEntry;
    }
    if (method == "card") {
        return CounterOperator::StopAt::CardEntry;
    }
    return std::nullopt;
}

bool CheckoutScreenPreview::Start(CounterOperator::StopAt stop) {
    // The name has to match the one CounterPrefab::Build gives the counter.
    engine::GameObject* object = engine::GameObject::Find("Counter0");
    auto* counter = object ? object->GetComponent<CashierCounter>() : nullptr;
    auto* mount = counter ? counter->GetComponent<CounterCamFixedObject>() : nullptr;
    auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
    if (!mount || !player) {
        engine::Log::Error("CheckoutScreenPreview: the scene has no counter or no player");
        return false;
    }
    // Start does not wait for the mount to finish. The operator taps nothing in the world until
    // the counter is ActiveByPlayer, so the driver can be created at once.
    mount->TransitCam(*player).Forget();
    auto* driver = engine::GameObject::Create("CheckoutScreenDriver")->AddComponent<CheckoutScreenDriver>();
    driver->operator_.emplace(*counter, stop);
    return true;
}
