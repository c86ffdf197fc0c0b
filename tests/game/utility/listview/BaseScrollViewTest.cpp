#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ActivationBatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "game/utility/UtilityUiWorld.h"
#include "game/utility/listview/BaseScrollView.h"
#include "game/utility/listview/ScrollViewWithStretchDimension.h"
#include "game/utility/listview/StretchGridCellView.h"

namespace listview_test {

struct ProductItemInfo : Data {
    explicit ProductItemInfo(std::string name) : name(std::move(name)) {}
    std::string name;
};
struct ComingSoonItemInfo : Data {};

// A row that notes which items it was given, up to `shows` of them.
class ProductRowView : public StretchGridCellView {
public:
    void SetData(std::vector<std::shared_ptr<Data>>& data, int startingIndex) override {
        start = startingIndex;
        names.clear();
        for (int i = startingIndex; i < std::min<int>(startingIndex + shows, static_cast<int>(data.size()));
             ++i) {
            auto* product = dynamic_cast<ProductItemInfo*>(data[static_cast<std::size_t>(i)].get());
            names.push_back(product ? product->name : "soon");
        }
    }
    void RefreshCellView() override { ++refreshes; }

    int shows = 3;
    int start = -1;
    std::vector<std::string> names;
    int refreshes = 0;
};

class TestScrollView : public BaseScrollView {};

BaseScrollView::DataList Products(int count) {
    BaseScrollView::DataList items;
    for (int i = 0; i < count; ++i) {
        items.push_back(std::make_shared<ProductItemInfo>("p" + std::to_string(i)));
    }
    return items;
}

// A 300 x 300 list of rows built from two templates: 100-high product rows of three items and
// 50-high "coming soon" rows.
class BaseScrollViewTest : public testing_support::UtilityUiWorld {
protected:
    BaseScrollViewTest() {
        GetEngine().Assets().RegisterPrefab("Cells/ProductRow", [this](engine::Transform* parent) {
            ++built;
            engine::GameObject* row = engine::GameObject::Create("ProductRow", parent);
            row->AddComponent<engine::RectTransform>();
            row->AddComponent<ProductRowView>();
            return row;
        });
        GetEngine().Assets().RegisterPrefab("Cells/SoonRow", [this](engine::Transform* parent) {
            ++built;
            engine::GameObject* row = engine::GameObject::Create("SoonRow", parent);
            row->AddComponent<ProductRowView>()->shows = 1;
            return row;
        });
        engine::RectTransform* rect = MakeRect("List", canvas, glm::vec2(0.f), {300.f, 300.f});
        rect->GetGameObject().AddComponent<engine::Image>();
        list = rect->GetGameObject().AddComponent<engine::RecyclingScrollView>();
        view = rect->GetGameObject().AddComponent<TestScrollView>();
        view->scroller = list;
        view->numberOfCellsPerRow = 3;
        view->CellPresets = {{GetEngine().Assets().GetPrefab("Cells/ProductRow"), 100.f, "ProductItemInfo"},
                             {GetEngine().Assets().GetPrefab("Cells/SoonRow"), 50.f, "ComingSoonItemInfo"}};
        Step();  // the view starts and takes over the list
    }

    std::vector<ProductRowView*> Rows() const {
        std::vector<ProductRowView*> rows;
        for (engine::RecyclingCell* cell : list->VisibleCells()) {
            rows.push_back(cell->GetComponent<ProductRowView>());
        }
        return rows;
    }
    std::vector<int> Starts() const {
        std::vector<int> starts;
        for (ProductRowView* row : Rows()) {
            starts.push_back(row->start);
        }
        return starts;
    }

    engine::RecyclingScrollView* list = nullptr;
    TestScrollView* view = nullptr;
    int built = 0;
};

TEST_F(BaseScrollViewTest, RowsTakeTheirSliceOfTheItemsAndAreReusedWhileScrolling) {
    view->LoadData(Products(7));
    view->RefreshScrollView();
    EXPECT_EQ(view->GetNumberOfCells(*list), 3);
    EXPECT_EQ(Starts(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(Rows()[2]->names, std::vector<std::string>{"p6"});
    EXPECT_FLOAT_EQ(list->Content().Size().y, 300.f);

    view->numberOfCellsPerRow = 1;
    view->LoadData(Products(40));
    view->RefreshScrollView();
    EXPECT_EQ(Starts(), (std::vector<int>{0, 1, 2}));
    view->JumpScrollViewToItem(20);
    EXPECT_EQ(Starts(), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(Rows()[1]->names.front(), "p21");
    view->JumpScrollViewToItem(37);  // the last rows in view
    EXPECT_EQ(Starts(), (std::vector<int>{37, 38, 39}));
    EXPECT_LE(built, 4);  // three rows in view, one more while a row peeks in

    view->RefreshActiveCellView();
    for (ProductRowView* row : Rows()) {
        EXPECT_EQ(row->refreshes, 1);
    }
}

TEST_F(BaseScrollViewTest, EachRowFollowsThePresetOfItsItemsClass) {
    view->numberOfCellsPerRow = 1;
    view->LoadData({std::make_shared<ProductItemInfo>("cola"), std::make_shared<ComingSoonItemInfo>(),
                    std::make_shared<ProductItemInfo>("tea")});
    view->RefreshScrollView();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[1]->GetGameObject().Name(), "SoonRow");
    EXPECT_EQ(Rows()[1]->names, std::vector<std::string>{"soon"});
    EXPECT_FLOAT_EQ(Rows()[1]->GetRectTransform().Size().y, 50.f);
    EXPECT_FLOAT_EQ(Rows()[2]->GetRectTransform().ScreenRect().YMax(), 450.f - 150.f);
    EXPECT_FLOAT_EQ(Rows()[2]->GetRectTransform().Size().x, 300.f);  // rows span the list
    EXPECT_FLOAT_EQ(list->Content().Size().y, 250.f);
}

struct UnknownItemInfo : Data {};

TEST_F(BaseScrollViewTest, AnItemOfAClassNoPresetNamesGetsNoRow) {
    view->numberOfCellsPerRow = 1;
    view->LoadData({std::make_shared<ProductItemInfo>("cola"), std::make_shared<UnknownItemInfo>()});
    EXPECT_EQ(view->GetCellViewSize(*list, 1), 0.f);
    view->RefreshScrollView();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Wrong name type data or something"));
    EXPECT_EQ(view->GetCellTemplate("UnknownItemInfo"), nullptr);
}

TEST_F(BaseScrollViewTest, JumpsAreClampedToTheItemsAndScrollsOfAnEmptyListDoNothing) {
    view->numberOfCellsPerRow = 1;
    view->LoadData(Products(10));
    view->RefreshScrollView(false, false);
    int arrived = 0;
    view->ScrollToItem(1000, [&] { ++arrived; });  // index 10: the list's end, in 0.2 s
    Step(11);
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(list->ScrollOffset(), 0.f);
    Step(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 700.f);
    view->ScrollToItem(-5);
    Step(13);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.f);

    view->LoadData(Products(4));
    view->RefreshScrollView(true, false);  // at once to index 3
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 100.f);
    EXPECT_FALSE(list->IsJumping());
    view->RefreshScrollView(true);  // eased
    EXPECT_TRUE(list->IsJumping());
    Step(13);

    view->LoadData({});
    view->RefreshScrollView(true);
    EXPECT_FALSE(list->IsJumping());
    EXPECT_EQ(view->GetNumberOfCells(*list), 0);
}

TEST(CountItemsFitTest, CountsWholeItemsWithTheirSpacing) {
    struct Case {
        float item, spacing, container;
        int fit;
    };
    for (const Case& c : std::vector<Case>{{100, 10, 350, 3},
                                           {100, 10, 150, 1},
                                           {100, 10, 220, 2},
                                           {100, 10, 0, 0},
                                           {0, 10, 350, 0},
                                           {50, 0, 40, 1}}) {
        EXPECT_EQ(ScrollViewWithStretchDimension::CountItemsFit(c.item, c.spacing, c.container), c.fit)
            << c.item << " " << c.spacing << " " << c.container;
    }
}

// Grid rows of five slots in a stretch view whose width decides how many show.
class StretchViewTest : public testing_support::UtilityUiWorld {
protected:
    StretchViewTest() {
        GetEngine().Assets().RegisterPrefab("Cells/Grid", [](engine::Transform* parent) {
            engine::GameObject* row = engine::GameObject::Create("Grid", parent);
            auto* view = row->AddComponent<ProductRowView>();
            for (int i = 0; i < 5; ++i) {
                view->cells.emplace_back(
                    engine::GameObject::Create("Slot " + std::to_string(i), &row->GetTransform()));
            }
            return row;
        });
    }

    // A list that scrolls sideways when `horizontal` (a scroll rect of that axis alone).
    ScrollViewWithStretchDimension* MakeView(float width, float height = 300.f, bool horizontal = false) {
        engine::RectTransform* rect = MakeRect("Grid list", canvas, glm::vec2(0.f), {width, height});
        rect->GetGameObject().AddComponent<engine::Image>();
        if (horizontal) {
            auto* scroll = rect->GetGameObject().AddComponent<engine::ScrollRect>();
            scroll->SetHorizontal(true);
            scroll->SetVertical(false);
        }
        auto* list = rect->GetGameObject().AddComponent<engine::RecyclingScrollView>();
        ScrollViewWithStretchDimension* view = nullptr;
        {
            engine::ActivationBatch batch;  // scene data is in place before it enables
            view = rect->GetGameObject().AddComponent<ScrollViewWithStretchDimension>();
            view->scroller = list;
            view->singleItemEstimatedSize = 100.f;
            view->itemSpacing = 10.f;
            view->maxStretchedCount = 5;
            view->CellPresets = {{GetEngine().Assets().GetPrefab("Cells/Grid"), 100.f, "ProductItemInfo"}};
        }
        Step();
        view->LoadData(Products(12));
        view->RefreshScrollView();
        return view;
    }

    static std::vector<bool> Slots(const ScrollViewWithStretchDimension& view, int row) {
        std::vector<bool> active;
        auto* cell = view.scroller->CellAt(row)->GetComponent<ProductRowView>();
        for (const auto& slot : cell->cells) {
            active.push_back(slot->ActiveSelf());
        }
        return active;
    }
};

TEST_F(StretchViewTest, ANarrowViewShowsTheSlotsThatFit) {
    ScrollViewWithStretchDimension* view = MakeView(350.f);
    EXPECT_EQ(view->numberOfCellsPerRow, 3);
    EXPECT_EQ(view->GetNumberOfCells(*view->scroller), 4);
    EXPECT_EQ(Slots(*view, 1), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(view->scroller->CellAt(1)->GetComponent<ProductRowView>()->start, 3);
}

TEST_F(StretchViewTest, AWideViewShowsEverySlotAndNeverMoreItemsPerRowThanSlots) {
    ScrollViewWithStretchDimension* view = MakeView(700.f);  // six would fit
    EXPECT_EQ(view->numberOfCellsPerRow, 5);
    EXPECT_EQ(view->GetNumberOfCells(*view->scroller), 3);
    EXPECT_EQ(Slots(*view, 2), (std::vector<bool>(5, true)));
    EXPECT_EQ(view->scroller->CellAt(2)->GetComponent<ProductRowView>()->start, 10);

    // A row asked for more than its slots shows them all.
    bool usingAll = false;
    auto* row = view->scroller->CellAt(0)->GetComponent<ProductRowView>();
    row->SetStretchCellValue(6, usingAll);
    EXPECT_TRUE(usingAll);
    row->SetStretchCellValue(2, usingAll);
    EXPECT_FALSE(usingAll);
    EXPECT_EQ(Slots(*view, 0), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(StretchViewTest, ASidewaysListFitsItsItemsToTheHeight) {
    EXPECT_EQ(MakeView(700.f, 230.f, true)->numberOfCellsPerRow, 2);
    EXPECT_EQ(MakeView(700.f, 230.f)->numberOfCellsPerRow, 5);
}

}  // namespace listview_test
