#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::UiRect;

// Rects are read in the group's space from its upper-left corner, y down, as the group places them.
struct Placed {
    float x, y, width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.x << ", " << p.y << ", " << p.width << ", " << p.height << "}";
}

class LayoutGroupTest : public testing_support::UiTestWorld {
protected:
    // A 400 x 200 panel with children of the given sizes.
    template <class Group>
    Group* MakeGroup(const std::vector<glm::vec2>& sizes) {
        panel = MakeRect("Panel", MakeCanvas("Canvas"), glm::vec2(0.f), {400.f, 200.f});
        children.clear();
        for (const glm::vec2& size : sizes) {
            children.push_back(MakeRect("Child", panel, glm::vec2(0.f), size));
        }
        return panel->GetGameObject().AddComponent<Group>();
    }

    std::vector<Placed> Layout() {
        Step();  // layout runs in the frame's render phase
        const UiRect frame = panel->ScreenRect();
        std::vector<Placed> placed;
        for (const RectTransform* child : children) {
            const UiRect r = child->ScreenRect();
            placed.push_back({r.x - frame.x, frame.YMax() - r.YMax(), r.width, r.height});
        }
        return placed;
    }

    RectTransform* panel = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, HorizontalSharesTheWidthOrKeepsSizesAndAligns) {
    auto* group = MakeGroup<engine::HorizontalLayoutGroup>({{50.f, 20.f}, {70.f, 30.f}, {30.f, 40.f}});
    group->SetPadding({10.f, 20.f, 5.f, 15.f});
    group->SetSpacing(5.f);

    // Sizes kept, the row centred in the padding: 160 wide in 370, rows of 20..40 in 180.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    EXPECT_EQ(Layout(), (std::vector<Placed>{{115, 85, 50, 20}, {170, 80, 70, 30}, {245, 75, 30, 40}}));

    // Controlled and expanded: equal shares of 400 - 30 - 10, the full inner height.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    EXPECT_EQ(Layout(), (std::vector<Placed>{{10, 5, 120, 180}, {135, 5, 120, 180}, {260, 5, 120, 180}}));

    // Inactive and ignoring children take no slot.
    children[1]->GetGameObject().SetActive(false);
    children[2]->GetGameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    EXPECT_EQ(Layout()[0], (Placed{10, 5, 370, 180}));
    EXPECT_EQ(Layout()[2], (Placed{260, 5, 120, 180}));
}

TEST_F(LayoutGroupTest, VerticalGivesPreferredSizesAndFlexibleLeftover) {
    auto* group = MakeGroup<engine::VerticalLayoutGroup>({{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}});
    group->SetSpacing(10.f);
    group->SetChildForceExpandHeight(false);
    std::vector<engine::LayoutElement*> elements;
    for (int i = 0; i < 2; ++i) {
        elements.push_back(
            children[static_cast<std::size_t>(i)]->GetGameObject().AddComponent<engine::LayoutElement>());
    }
    auto element = [&](int i) { return elements[static_cast<std::size_t>(i)]; };
    element(0)->SetPreferredHeight(40.f);
    element(1)->SetPreferredHeight(30.f);
    element(1)->SetFlexibleHeight(1.f);
    auto* text = children[2]->GetGameObject().AddComponent<engine::Text>();
    text->SetText("Label");
    // Free height: 200 - 20 spacing - 40 - 30 - 24 (one text line) = 86, all to the flexible child.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{0, 0, 400, 40}, {0, 50, 400, 116}, {0, 176, 400, 24}}));

    // Not enough room: sizes shrink towards their minimum.
    element(0)->SetMinHeight(20.f);
    panel->SetSizeDelta({400.f, 90.f});
    const auto placed = Layout();
    EXPECT_LT(placed[0].height, 40.f);
    EXPECT_GE(placed[0].height, 20.f);
    EXPECT_FLOAT_EQ(placed[2].y + placed[2].height, 90.f);

    // The group itself asks for what its children want.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 40.f + 30.f + 24.f + 20.f);
    EXPECT_NEAR(group->PreferredWidth(), text->PreferredWidth(), 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
    auto* grid = MakeGroup<engine::GridLayoutGroup>(std::vector<glm::vec2>(5, glm::vec2(10.f)));
    grid->SetCellSize({100.f, 50.f});
    grid->SetSpacing({20.f, 10.f});
    grid->SetPadding({10.f, 10.f, 10.f, 10.f});
    // Flexible: three 100-wide columns fit 380 with 20 between.
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(Layout(), (std::vector<Placed>{{10, 10, 100, 50},
                                             {130, 10, 100, 50},
                                             {250, 10, 100, 50},
                                             {10, 70, 100, 50},
                                             {130, 70, 100, 50}}));

    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    EXPECT_EQ(Layout()[4], (Placed{90, 130, 100, 50}));
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 10.f + 3 * 50.f + 2 * 10.f + 10.f);
}

}  // namespace
