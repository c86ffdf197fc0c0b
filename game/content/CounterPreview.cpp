#include "game/content/CounterPreview.h"

#include <array>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/CounterOperator.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/CounterShopper.h"
#include "game/world/goods/IGoods.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/CustomerPosition.h"

namespace {

constexpr std::array kItems{21, 23, 22};

engine::Task<void> Run(CashierCounter& counter, MainPlayer& player, CounterShopper& shopper) {
    shopper.Carry({kItems.begin(), kItems.end()});
    engine::Task<void> layDown = shopper.LayDown(counter);
    co_await layDown;
    const std::vector<IGoods*> goods = shopper.goods;
    counter.CheckoutForCustomer(shopper, {}).Forget();
    engine::Task<void> mount = counter.GetComponent<CounterCamFixedObject>()->TransitCam(player);
    co_await mount;
    co_await engine::Delay(0.5);
    for (std::size_t i = 0; i < goods.size() && i < CounterPreview::kScanned; ++i) {
        CounterOperator::TapAt(goods[i]->GetTransform().Position());
        co_await engine::Delay(0.3);
    }
}

}  // namespace

bool CounterPreview::Open() {
    engine::GameObject* object = engine::GameObject::Find("Counter0");
    auto* counter = object ? object->GetComponent<CashierCounter>() : nullptr;
    auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
    if (!counter || !player) {
        engine::Log::Error("CounterPreview: the scene has no counter or no player");
        return false;
    }
    auto* shopper = engine::GameObject::Create("PreviewShopper")->AddComponent<CounterShopper>();
    shopper->GetTransform().SetPosition(
        counter->CustomerPosition().empty() ? glm::vec3(0.f) : counter->CustomerPosition()[0]->Coor());
    Run(*counter, *player, *shopper).Forget();
    return true;
}
