#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/checkout/CounterTestWorld.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/spawner/ShopHouseManager.h"

namespace {

class CheckoutZoneTest : public CounterTestWorld {};

// A counter whose queue places can be filled without anyone standing on them.
CashierCounter* QueueCounter(const char* name, int places) {
    auto* object = engine::GameObject::Create(name);
    auto* counter = object->AddComponent<CashierCounter>();
    counter->maxSlot = places;
    for (int i = 0; i < places; ++i) {
        counter->customerPositions.emplace_back(
            engine::GameObject::Create(std::string(name) + "Q" + std::to_string(i), &object->GetTransform())
                ->AddComponent<CustomerPosition>());
    }
    return counter;
}

void Fill(CashierCounter& counter) {
    for (const auto& place : counter.customerPositions) {
        place->IsOccupied = true;
    }
}

TEST_F(CheckoutZoneTest, TheStoreHasOneCounterWithFourQueuePlacesFrontFirst) {
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(zone->CheckoutCounters.size(), 1u);
    EXPECT_EQ(zone->CheckoutCounters[0].Get(), static_cast<ICheckoutCounter*>(counter));
    EXPECT_EQ(zone->TotalSlot(), 4);
    ASSERT_EQ(counter->CustomerPosition().size(), 4u);
    EXPECT_NEAR(counter->CustomerPosition()[0]->Coor().z, 3.2f, 1e-4f);
    EXPECT_NEAR(counter->CustomerPosition()[3]->Coor().z, 5.9f, 1e-4f);
    const auto* house = engine::GameObject::Find("ShopHouseManager")->GetComponent<ShopHouseManager>();
    EXPECT_EQ(house->_cashierCounter.Get(), static_cast<engine::Component*>(counter));

    ::CustomerPosition* free = nullptr;
    ASSERT_TRUE(counter->TryGetAvailablePosition(free));
    EXPECT_EQ(free, counter->CustomerPosition()[0].Get());
    counter->CustomerPosition()[0]->IsOccupied = true;
    ASSERT_TRUE(counter->TryGetAvailablePosition(free));
    EXPECT_EQ(free, counter->CustomerPosition()[1].Get());
    EXPECT_EQ(counter->CustomerNumber(), 1);
    EXPECT_EQ(counter->FreeSpace(), 3);
}

TEST_F(CheckoutZoneTest, ACustomerIsSentToTheLastCounterWithRoom) {
    CashierCounter* first = QueueCounter("A", 2);
    CashierCounter* second = QueueCounter("B", 2);
    zone->CheckoutCounters = {first, second};
    ICheckoutCounter* chosen = nullptr;

    ASSERT_TRUE(zone->TryGetCheckoutCounter(chosen));
    EXPECT_EQ(chosen, second);
    EXPECT_EQ(zone->GetAvailableCheckoutCounter(), first);

    Fill(*second);
    ASSERT_TRUE(zone->TryGetCheckoutCounter(chosen));
    EXPECT_EQ(chosen, first);
    EXPECT_TRUE(zone->CanReceiveCustomer());

    Fill(*first);
    EXPECT_FALSE(zone->TryGetCheckoutCounter(chosen));
    EXPECT_EQ(chosen, nullptr);
    EXPECT_FALSE(zone->CanReceiveCustomer());
    EXPECT_EQ(zone->GetAvailableCheckoutCounter(), nullptr);
    EXPECT_EQ(zone->TotalSlot(), 4);
}

TEST_F(CheckoutZoneTest, AFifthItemSharesTheLastSlotAndEveryItemIsCounted) {
    LayDown({21, 23, 21, 23, 21});

    int amount = 0;
    EXPECT_TRUE(counter->GoodOnCounter(amount));
    EXPECT_EQ(amount, 5);
    EXPECT_TRUE(zone->GoodOnCheckOutZone(amount));
    EXPECT_EQ(amount, 5);
    const auto& slots = counter->goodsSlot;
    EXPECT_EQ(shopper->goods[3]->GetTransform().Parent(), slots[3].Get());
    EXPECT_EQ(shopper->goods[4]->GetTransform().Parent(), slots[3].Get());
    EXPECT_LT(glm::length(shopper->goods[4]->GetTransform().Position() - slots[3]->Position()), 1e-3f);
    EXPECT_NE(shopper->goods[0]->GetTransform().GetGameObject().GetComponent<engine::BoxCollider>(), nullptr);
}

}  // namespace
