#include "game/content/CounterPreview.h"

#include <array>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/customer/ICustomer.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/CustomerPosition.h"

namespace {

constexpr std::array kItems{21, 23, 22};
// Goods carried in the hands are at shelf size.
constexpr float kHandScale = 0.15f;

// Only lays goods down; the counter asks nothing else of it.
class PreviewShopper final : public engine::Component, public ICustomer {
public:
    IPaymentMethod* GetPaymentMethod() const override { return nullptr; }
    void SetPaymentMethod(IPaymentMethod*) override {}
    ICustomerCart* Cart() override { return nullptr; }
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    const CharacterData* GetCharacterData() const override { return nullptr; }
    void SetCharacterData(const CharacterData&) override {}
    int JsonID() const override { return -1; }
    void SetJsonID(int) override {}
    void Load(const IModel&) override {}
};

engine::Task<void> Run(CashierCounter& counter, MainPlayer& player, PreviewShopper& shopper) {
    std::vector<IGoods*> goods;
    const Item* items = Database::Get<Item>();
    for (int id : kItems) {
        const ItemData* row = items ? items->GetRowByID(id) : nullptr;
        engine::Transform* model = row ? SpawnerUtility::SpawnGoods(id, &shopper.GetTransform()) : nullptr;
        if (auto* item = model ? model->GetGameObject().GetComponent<IGoods>() : nullptr) {
            item->SetItemData(*row);
            goods.push_back(item);
            co_await counter.TakeGoods(*item);
        }
    }
    counter.CheckoutForCustomer(shopper, {}).Forget();
    co_await counter.GetComponent<CounterCamFixedObject>()->TransitCam(player);
    co_await engine::Delay(0.5);
    for (std::size_t i = 0; i < goods.size() && i < CounterPreview::kScanned; ++i) {
        engine::Camera* camera = engine::Camera::Main();
        InGamePointerControl* pointer = InGamePointerControl::Instance();
        if (camera && pointer) {
            const glm::vec3 point = camera->WorldToScreenPoint(goods[i]->GetTransform().Position());
            pointer->Tap({point.x, point.y});
        }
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
    auto* shopper = engine::GameObject::Create("PreviewShopper")->AddComponent<PreviewShopper>();
    shopper->GetTransform().SetPosition(
        counter->CustomerPosition().empty() ? glm::vec3(0.f) : counter->CustomerPosition()[0]->Coor());
    shopper->GetTransform().SetLocalScale(glm::vec3(kHandScale));
    Run(*counter, *player, *shopper).Forget();
    return true;
}
