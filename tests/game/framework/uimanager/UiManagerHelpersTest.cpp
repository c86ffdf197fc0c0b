#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestWorld.h"
#include "game/framework/uimanager/HorizontalLayout.h"
#include "game/framework/uimanager/Names.h"
#include "game/framework/uimanager/UIScrolling.h"
#include "game/framework/uimanager/locations/CatalogLocationGenerated.h"
#include "game/framework/uimanager/locations/ResourceLocationGenerated.h"

namespace {

namespace ui = Vantor::UIManager::Runtime;

class UiManagerHelpersTest : public testing_support::GameTestWorld {};

TEST_F(UiManagerHelpersTest, ScrollingMovesTheTextureRectByFrameTime) {
    auto* object = engine::GameObject::Create("Stripes");
    auto* raw = object->AddComponent<engine::RawImage>();
    raw->SetUvRect({0.f, 0.f, 2.f, 1.f});
    auto* scrolling = object->AddComponent<ui::UIScrolling>();
    scrolling->image = raw;
    scrolling->speed = {0.5f, -1.f};
    Step(10, 0.1);
    EXPECT_NEAR(raw->UvRect().x, 0.5f, 1e-4f);
    EXPECT_NEAR(raw->UvRect().y, -1.f, 1e-4f);
    EXPECT_FLOAT_EQ(raw->UvRect().width, 2.f);
    EXPECT_FLOAT_EQ(raw->UvRect().height, 1.f);
}

TEST_F(UiManagerHelpersTest, HorizontalLayoutPlacesChildrenOneOwnWidthApart) {
    auto* row = engine::GameObject::Create("Row");
    auto* rowRect = row->AddComponent<engine::RectTransform>();
    rowRect->SetSizeDelta({300.f, 80.f});
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        auto* child = engine::GameObject::Create("Cell", &row->GetTransform());
        if (i == 1) {
            continue;  // a plain child still takes its place in the count
        }
        cells.push_back(child->AddComponent<engine::RectTransform>());
        cells.back()->SetSizeDelta({50.f, 40.f});
    }
    auto* layout = row->AddComponent<ui::HorizontalLayout>();
    layout->expandHeight = true;
    layout->Reorder();
    EXPECT_EQ(cells[0]->AnchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(cells[0]->AnchorMax(), glm::vec2(0.5f));
    EXPECT_EQ(cells[0]->AnchoredPosition(), glm::vec2(0.f));
    EXPECT_EQ(cells[1]->AnchoredPosition(), glm::vec2(600.f, 0.f));
    EXPECT_EQ(cells[1]->SizeDelta(), glm::vec2(50.f, 80.f));
}

TEST(UiManagerNamesTest, GeneratedCodeNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Shop Popup (2)", "shop_popup_2"}, {"__Cash--Payment__", "cash_payment"}, {"", ""}, {"!!", ""}};
    for (const auto& [name, pretty] : cases) {
        EXPECT_EQ(ui::Names::Pretty(name), pretty) << name;
    }
}

TEST_F(UiManagerHelpersTest, GeneratedLocationsWriteTheirConstructorCalls) {
    auto* object = engine::GameObject::Create("Shop");
    auto* resource = object->AddComponent<ui::Locations::ResourceLocationGenerated>();
    resource->key = "Popups/Shop";
    EXPECT_EQ(resource->LocationCode(), "ResourceLocation(\"Popups/Shop\")");
    EXPECT_EQ(resource->Location()->Key(), "Popups/Shop");
    EXPECT_EQ(resource->Namespaces(), std::vector<std::string>{"Vantor.UIManager.Runtime.Locations"});
    auto* catalog = object->AddComponent<ui::Locations::CatalogLocationGenerated>();
    catalog->path = "Screens/\"Odd\"";
    EXPECT_EQ(catalog->LocationCode(), "CatalogLocation(\"Screens/\\\"Odd\\\"\")");
}

}  // namespace
