/*
 * Checks two helpers of the walking customers: the holder that hands out paths and the cart that
 * shows picked goods. Paths inside the near range are handed out in turn, the other roaming paths
 * are drawn at random, and the index comes back through a reference. The cart may need several
 * frames to place an item, so the test steps 20 frames after handing one over before it looks at
 * parents and positions.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/world/customer/CharacterRigMapper.h"
#include "game/world/customer/HandCart.h"
#include "game/world/customer/PathHolder.h"
#include "game/world/goods/Goods.h"

namespace {

class WalkerBodyTest : public testing_support::GameTestWorld {
protected:
    // Path i is a straight line at z = i, so the paths differ. nearRange holds the first and last
    // near index, both included: {3, 5} means 3, 4 and 5. The list is filled before the step, so
    // the holder has it in its first frame.
    PathHolder& Holder(int paths, glm::ivec2 nearRange) {
        auto* holder = engine::GameObject::Create("Paths")->AddComponent<PathHolder>();
        for (int i = 0; i < paths; ++i) {
            holder->pathRoam.push_back(std::make_shared<const engine::SplinePath>(
                std::vector<glm::vec3>{{0.f, 0.f, float(i)}, {1.f, 0.f, float(i)}}));
        }
        holder->pathNearRange = nearRange;
        Step();
        return *holder;
    }
    // Compares pointers and not points, so a match proves that the holder's own path was returned;
    // -1 means it is not in the list.
    int IndexOf(const PathHolder& holder, const PathHolder::Path& path) {
        for (std::size_t i = 0; i < holder.pathRoam.size(); ++i) {
            if (holder.pathRoam[i] == path) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(WalkerBodyTest, NearPathsAreHandedOutInTurnAndStartAgainAfterTheLast) {
    PathHolder& holder = Holder(6, {3, 5});
    std::vector<int> handed;
    for (int i = 0; i < 7; ++i) {
        // -2 is neither a valid index nor the -1 for no path, so a call that leaves the index
        // alone is noticed.
        int index = -2;
        const PathHolder::Path path = holder.GetPathNear(index);
        EXPECT_EQ(IndexOf(holder, path), index);
        handed.push_back(index);
    }
    EXPECT_EQ(handed, (std::vector<int>{3, 4, 5, 3, 4, 5, 3}));
}

TEST_F(WalkerBodyTest, ARandomPathIsNeverANearPath) {
    PathHolder& holder = Holder(6, {4, 5});
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 400; ++i) {
        int index = -2;
        const PathHolder::Path path = holder.GetRandomPath(index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        EXPECT_EQ(IndexOf(holder, path), index);
        ++seen[static_cast<std::size_t>(index)];
    }
    // 400 draws over four paths average 100 each, so a bound of 50 leaves room for chance and
    // still catches a path that is rarely chosen.
    for (int normal = 0; normal < 4; ++normal) {
        EXPECT_GT(seen[static_cast<std::size_t>(normal)], 50) << normal;
    }
}

TEST_F(WalkerBodyTest, WithoutPathsOfAKindNoPathIsHandedOut) {
    // Both paths are near ones, so the random draw has nothing left and sets the index to -1,
    // while GetPathNear() still succeeds.
    PathHolder& holder = Holder(2, {0, 1});
    int index = 0;
    EXPECT_EQ(holder.GetRandomPath(index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(holder.GetRandomPathStreet(), nullptr);
    EXPECT_EQ(holder.GetRandomPathMoveOut(), nullptr);
    EXPECT_EQ(holder.RoamPathAt(-1), nullptr);
    EXPECT_EQ(holder.RoamPathAt(2), nullptr);
    EXPECT_NE(holder.GetPathNear(index), nullptr);
}

TEST_F(WalkerBodyTest, TheHandCartShowsTwoItemsAndHidesTheThirdAndFourthAtTheFirstSidePlace) {
    auto* model = engine::GameObject::Create("Model");
    auto* cart = model->AddComponent<HandCart>();
    auto point = [&](const char* name, glm::vec3 at) {
        engine::Transform& t = engine::GameObject::Create(name, &model->GetTransform())->GetTransform();
        t.SetLocalPosition(at);
        return &t;
    };
    cart->firstHoldingPosition = TransformRef(point("Front", {0.f, 1.05f, 0.35f}));
    engine::Transform* left = point("Left", {-0.18f, 1.f, 0.3f});
    engine::Transform* right = point("Right", {0.18f, 1.f, 0.3f});
    cart->secondHoldingPositions = {TransformRef(left), TransformRef(right)};
    std::vector<Goods*> goods;
    for (int i = 0; i < 4; ++i) {
        auto* item = engine::GameObject::Create("Item" + std::to_string(i))->AddComponent<Goods>();
        item->GetTransform().SetPosition({5.f, 1.f, float(i)});
        goods.push_back(item);
    }

    cart->ReceiveGood(*goods[0]);
    Step(20);
    EXPECT_EQ(goods[0]->GetTransform().Parent(), cart->firstHoldingPosition.Get());
    for (int i = 1; i < 4; ++i) {
        cart->ReceiveGood(*goods[static_cast<std::size_t>(i)]);
        Step(20);
    }
    // The second item changes the layout: the first moves from the front to the left place and the
    // new one goes to the right.
    EXPECT_EQ(goods[0]->GetTransform().Parent(), left);
    EXPECT_EQ(goods[1]->GetTransform().Parent(), right);
    EXPECT_TRUE(goods[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(goods[1]->GetGameObject().ActiveSelf());
    EXPECT_LT(glm::length(goods[1]->GetTransform().LocalPosition()), 1e-4f);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(goods[static_cast<std::size_t>(i)]->GetTransform().Parent(), left) << i;
        EXPECT_FALSE(goods[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf()) << i;
    }
    ASSERT_EQ(cart->GetGoods().size(), 4u);
    // Hidden items stay in the list, in the order received.
    EXPECT_EQ(cart->GetGoods()[3].Get(), static_cast<IGoods*>(goods[3]));

    // Handed away, then cleared: the cart forgets them and leaves the objects where they are.
    goods[1]->GetTransform().SetParent(nullptr, true);
    // Noted after the item has left the cart, so a Clear() that still moved it would show.
    const glm::vec3 away = goods[1]->GetTransform().Position();
    cart->Clear();
    EXPECT_TRUE(cart->GetGoods().empty());
    EXPECT_EQ(goods[0]->GetTransform().Parent(), left);
    EXPECT_EQ(goods[1]->GetTransform().Position(), away);
}

}  // namespace
