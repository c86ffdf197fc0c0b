/*
 * Places each received item by how many are already held, tweening it into position, and appends
 * it to the list that GetGoods returns.
 */
#include "game/world/customer/HandCart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/world/goods/IGoods.h"

namespace {

constexpr glm::quat kIdentity{1.f, 0.f, 0.f, 0.f};

}  // namespace

void HandCart::ReceiveGood(IGoods& goods) {
    engine::Transform* first = firstHoldingPosition.Get();
    engine::Transform* left = secondHoldingPositions.size() > 0 ? secondHoldingPositions[0].Get() : nullptr;
    engine::Transform* right = secondHoldingPositions.size() > 1 ? secondHoldingPositions[1].Get() : nullptr;
    // All three places are required even for the first item. If one is missing, the item is still
    // listed, so it counts as held, but it is not moved.
    if (!first || !left || !right) {
        engine::Log::Error("HandCart: holding positions are not set on " + GetGameObject().Name());
        GoodsList.push_back(goods.Self());
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::Transform& item = goods.GetTransform();
    // Counted before the new item is added: the second item sees 1 and shifts the first aside, the
    // third sees 2 and is hidden on arrival.
    const std::size_t held = GoodsList.size();
    if (held == 0) {
        item.SetParent(first, true);
        tweens.LocalMove(item, glm::vec3(0.f), kMoveSeconds);
    } else if (held == 1) {
        if (IGoods* before = GoodsList[0].Get()) {
            engine::Transform& moved = before->GetTransform();
            moved.SetParent(left, true);
            tweens.LocalMove(moved, glm::vec3(0.f), kMoveSeconds);
            tweens.LocalRotate(moved, kIdentity, kMoveSeconds);
        }
        item.SetParent(right, true);
        tweens.LocalMove(item, glm::vec3(0.f), kMoveSeconds);
    } else {
        item.SetParent(left, true);
        // The item may be destroyed before the 0.2 s move ends, so the callback checks a reference
        // instead of keeping a raw pointer.
        engine::Ref<engine::GameObject> object(&item.GetGameObject());
        tweens.LocalMove(item, glm::vec3(0.f), kMoveSeconds).OnComplete([object] {
            if (object) {
                object->SetActive(false);
            }
        });
    }
    tweens.LocalRotate(item, kIdentity, kMoveSeconds);
    GoodsList.push_back(goods.Self());
}
