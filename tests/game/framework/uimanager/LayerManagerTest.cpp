#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/uimanager/PopupFixture.h"

namespace {

using namespace popup_fixture;

class LayerManagerTest : public PopupWorld {};

TEST_F(LayerManagerTest, AnObjectWithoutALayerStopsTheWalkAtItsTurn) {
    auto* first = BuildScreen("First", nullptr, 10);
    auto* bare = engine::GameObject::Create("Bare");
    auto* last = BuildScreen("Last", nullptr, 0);
    const std::vector<engine::GameObject*> objects{first, bare, last};
    EXPECT_THROW(ui::LayerManager::Apply(objects), std::invalid_argument);
    EXPECT_EQ(first->GetComponent<ui::Layer>()->Value().Min, 5);
    EXPECT_EQ(last->GetComponent<ui::Layer>()->Value().Min, 0);
    EXPECT_EQ(ui::LayerManager::Delta(objects), 10);
}

TEST_F(LayerManagerTest, AnInactivePopupTakesItsOrderWhenItIsNextEnabled) {
    auto* screen = BuildScreen("Screen", nullptr, 3);
    screen->SetActive(false);
    ui::LayerManager::Apply(12, std::vector<engine::GameObject*>{screen});
    EXPECT_EQ(screen->GetComponent<engine::Canvas>()->SortingOrder(), 0);
    screen->SetActive(true);
    EXPECT_EQ(screen->GetComponent<engine::Canvas>()->SortingOrder(), 12);
    EXPECT_TRUE(screen->GetComponent<engine::Canvas>()->OverrideSorting());
}

TEST_F(LayerManagerTest, EstimateGivesTheRangesOfPushesWithoutSettingThem) {
    auto* below = BuildScreen("Below", nullptr, 10);
    auto* next = BuildScreen("Next", nullptr, 3);
    auto* last = BuildScreen("Last", nullptr, 0);
    const std::vector<engine::GameObject*> none;
    const std::vector<engine::GameObject*> open{below};
    ui::LayerManager::Apply(open);

    const auto ranges = ui::LayerManager::Estimate(open, std::vector<engine::GameObject*>{next, last});
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].Min, 20);
    EXPECT_EQ(ranges[0].Max, 23);
    EXPECT_EQ(ranges[1].Min, 28);
    EXPECT_EQ(ranges[1].Max, 28);
    EXPECT_EQ(ui::LayerManager::Estimate(none, *next).Min, 5);
    EXPECT_EQ(next->GetComponent<ui::Layer>()->Value().Min, 0);
}

}  // namespace
