#include <cmath>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::RecyclingCell;
using engine::RecyclingScrollView;

// A 300-unit-high list of 100-unit rows over a data set of labels.
class RecyclingScrollViewTest : public testing_support::UiTestWorld {
protected:
    RecyclingScrollViewTest() {
        for (int i = 0; i < 100; ++i) {
            rows.push_back("Row " + std::to_string(i));
        }
        viewport = Make<engine::Image>("List", MakeCanvas("Canvas"), glm::vec2(0.f), {300.f, 300.f});
        view = viewport->GetGameObject().AddComponent<RecyclingScrollView>();
        view->SetCellSize({300.f, 100.f});
        view->SetDataCount([this] { return static_cast<int>(rows.size()); });
        view->SetCellView([this](RecyclingScrollView& list, int index) {
            RecyclingCell* cell = list.DequeueReusableCell("row");
            if (!cell) {
                ++created;
                auto* object = engine::GameObject::Create("Cell", &list.Content().GetTransform());
                cell = object->AddComponent<RecyclingCell>("row");
                object->AddComponent<engine::Text>();
            }
            cell->GetComponent<engine::Text>()->SetText(rows[static_cast<std::size_t>(index)]);
            return cell;
        });
        view->ReloadData();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> labels;
        for (RecyclingCell* cell : view->VisibleCells()) {
            labels.push_back(cell->GetComponent<engine::Text>()->GetText());
        }
        return labels;
    }

    std::vector<std::string> rows;
    engine::Image* viewport = nullptr;
    RecyclingScrollView* view = nullptr;
    int created = 0;
};

TEST_F(RecyclingScrollViewTest, MakesOnlyTheVisibleCellsAndReusesThemWhileScrolling) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));
    EXPECT_EQ(created, 3);
    EXPECT_FLOAT_EQ(view->Content().Size().y, 10000.f);

    view->SetScrollOffset(50.f);  // a fourth row peeks in
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(created, 4);

    view->SetScrollOffset(1000.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 10", "Row 11", "Row 12"}));
    view->SetScrollOffset(5050.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 50", "Row 51", "Row 52", "Row 53"}));
    EXPECT_EQ(created, 4);
    EXPECT_EQ(view->CellCount(), 4u);

    // Each cell sits at its row, in screen space too: row 51's top is 50 units below the list's top.
    const auto rect = view->CellAt(51)->GetRectTransform().ScreenRect();
    EXPECT_FLOAT_EQ(rect.YMax(), 450.f - 50.f);
    EXPECT_FLOAT_EQ(rect.height, 100.f);
}

TEST_F(RecyclingScrollViewTest, JumpsToAnIndexAtOnceOrAnimated) {
    view->JumpToIndex(40);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 40", "Row 41", "Row 42"}));
    view->JumpToIndex(99);  // as far as the content goes
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 9700.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 97", "Row 98", "Row 99"}));

    int done = 0;
    view->JumpToIndex(20, true, [&done] { ++done; });
    Step(1, 0.05);
    EXPECT_EQ(done, 0);
    EXPECT_GT(view->ScrollOffset(), 2000.f);
    EXPECT_LT(view->ScrollOffset(), 9700.f);
    Step(4, 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 2000.f);
    EXPECT_EQ(Shown().front(), "Row 20");
    EXPECT_EQ(created, 4);
}

TEST_F(RecyclingScrollViewTest, DraggingScrollsAndTheListStopsAtItsEnds) {
    // The drag counts from where it began, past the 10-pixel threshold.
    const glm::vec2 start(400.f, 300.f);
    auto drag = [&](float by) {
        const glm::vec2 begin = start + glm::vec2(0.f, by > 0.f ? 12.f : -12.f);
        Events().SetPointer(start, true);
        Events().SetPointer(begin, true);
        Events().SetPointer(begin + glm::vec2(0.f, by), true);
        Events().SetPointer(begin + glm::vec2(0.f, by), false);
    };
    drag(250.f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 250.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 2", "Row 3", "Row 4", "Row 5"}));

    drag(-900.f);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.f);
    EXPECT_EQ(Shown().front(), "Row 0");
}

TEST_F(RecyclingScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
    glm::vec2 at(400.f, 200.f);
    Events().SetPointer(at, true);
    for (int frame = 0; frame < 5; ++frame) {
        at.y += 40.f;
        Events().SetPointer(at, true);
        Step();
    }
    Events().SetPointer(at, false);
    const float released = view->ScrollOffset();
    EXPECT_GT(view->GetScrollRect().Velocity().y, 0.f);

    Step(10);
    const float gliding = view->ScrollOffset();
    EXPECT_GT(gliding, released);
    Step(600);
    EXPECT_EQ(view->GetScrollRect().Velocity(), glm::vec2(0.f));
    EXPECT_GT(view->ScrollOffset(), gliding);
    EXPECT_LE(view->ScrollOffset(), 9700.f);
    EXPECT_EQ(created, 4);  // gliding past several rows still reuses the same cells
}

TEST_F(RecyclingScrollViewTest, ReloadAndRefreshRebindWithoutNewCells) {
    view->SetScrollOffset(9700.f);
    rows.resize(10);
    rows[7] = "Seven";
    view->ReloadData();
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 700.f);  // kept as far as the shorter list allows
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Seven", "Row 8", "Row 9"}));

    rows[8] = "Eight";
    view->RefreshVisibleCells();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Seven", "Eight", "Row 9"}));
    EXPECT_EQ(created, 3);
}

TEST_F(RecyclingScrollViewTest, GridFitsItsCellsToTheWidth) {
    view->SetCellsPerRow(3);
    view->SetSpacing({15.f, 10.f});
    view->SetPadding({10.f, 20.f, 5.f, 5.f});
    view->SetFitCellsToWidth(true);
    view->ReloadData();

    // (300 - 10 - 20 - 2 * 15) / 3 = 80 wide; rows every 110 units from 5 below the top.
    EXPECT_EQ(view->VisibleCells().size(), 9u);  // rows 0..2: 5-105, 115-215, 225-325
    const auto third = view->CellAt(5)->GetRectTransform().ScreenRect();
    EXPECT_FLOAT_EQ(third.x, 250.f + 10.f + 2 * (80.f + 15.f));
    EXPECT_FLOAT_EQ(third.width, 80.f);
    EXPECT_FLOAT_EQ(third.YMax(), 450.f - 5.f - 110.f);
    EXPECT_FLOAT_EQ(view->Content().Size().y, 5.f + 34 * 100.f + 33 * 10.f + 5.f);

    // A wider list re-fits the cells it shows on the next frame.
    viewport->GetRectTransform().SetSizeDelta({600.f, 300.f});
    Step();
    EXPECT_FLOAT_EQ(view->CellAt(0)->GetRectTransform().Size().x, (600.f - 30.f - 30.f) / 3.f);
}

TEST_F(RecyclingScrollViewTest, RowsMayHaveTheirOwnHeights) {
    // Even rows 50 high, odd rows 150, 10 apart: row tops 0, 60, 220, 280, 440, ...
    view->SetSpacing({0.f, 10.f});
    view->SetRowHeight([](int row) { return row % 2 == 0 ? 50.f : 150.f; });
    view->ReloadData();
    EXPECT_FLOAT_EQ(view->Content().Size().y, 50 * 50.f + 50 * 150.f + 99 * 10.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 0", "Row 1", "Row 2", "Row 3"}));
    const auto second = view->CellAt(1)->GetRectTransform().ScreenRect();
    EXPECT_FLOAT_EQ(second.YMax(), 450.f - 60.f);
    EXPECT_FLOAT_EQ(second.height, 150.f);

    // Offset 215 lies in the gap after row 1: rows 2 (220-270) to 5 (500-650) are in view.
    view->SetScrollOffset(215.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 2", "Row 3", "Row 4", "Row 5"}));
    view->SetScrollOffset(280.f);  // row 2 has gone, row 6 starts at 660
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Row 3", "Row 4", "Row 5"}));
    view->JumpToIndex(5);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 2 * 60.f + 2 * 160.f + 60.f);
    EXPECT_EQ(Shown().front(), "Row 5");
}

TEST_F(RecyclingScrollViewTest, AnimatedJumpsFollowTheirEase) {
    view->SetJumpEase(engine::Ease::InCirc);
    view->JumpToIndex(10, true);
    Step(1, 0.1);  // half way in time, in-circ has covered 1 - sqrt(0.75) of the way
    EXPECT_NEAR(view->ScrollOffset(), 1000.f * (1.f - std::sqrt(0.75f)), 0.5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 1000.f);
}

}  // namespace
