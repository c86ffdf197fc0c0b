#include <cmath>

#include "UiTestWorld.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::RectTransform;
using engine::Screen;
using engine::UiRect;

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class RectTransformTest : public testing_support::UiTestWorld {
protected:
    RectTransformTest() {
        canvas = MakeCanvas("Canvas");
        scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1920.f, 1080.f});
    }

    // 100 x 50, 10 units in from the upper-right corner.
    RectTransform* MakeCornerBadge(engine::Component* parent) {
        RectTransform* badge = MakeRect("Badge", parent, {-10.f, -10.f}, {100.f, 50.f});
        badge->SetAnchors({1.f, 1.f}, {1.f, 1.f});
        badge->SetPivot({1.f, 1.f});
        badge->SetAnchoredPosition({-10.f, -10.f});
        return badge;
    }

    engine::Canvas* canvas;
    engine::CanvasScaler* scaler;
};

TEST_F(RectTransformTest, CornerAndStretchedRectsFollowTheResolution) {
    RectTransform* badge = MakeCornerBadge(canvas);
    RectTransform* panel = MakeRect("Panel", canvas, glm::vec2(0.f), {-40.f, -40.f});
    panel->SetAnchors(glm::vec2(0.f), glm::vec2(1.f));

    struct Case {
        int width;
        int height;
        float match;
        float scale;
    };
    for (const Case& c : {Case{1920, 1080, 0.f, 1.f}, Case{1280, 720, 0.5f, 2.f / 3.f},
                          Case{2400, 1080, 1.f, 1.f}, Case{2400, 1080, 0.f, 1.25f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        Screen::SetResolution(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        const auto w = static_cast<float>(c.width);
        const auto h = static_cast<float>(c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        ExpectRect(badge->ScreenRect(),
                   {w - 110.f * c.scale, h - 60.f * c.scale, 100.f * c.scale, 50.f * c.scale});
        ExpectRect(panel->ScreenRect(),
                   {20.f * c.scale, 20.f * c.scale, w - 40.f * c.scale, h - 40.f * c.scale});
        EXPECT_NEAR(badge->AnchoredPosition().x, -10.f, 1e-4f);  // the layout moved, the data did not
    }
}

TEST_F(RectTransformTest, SafeAreaPanelKeepsContentOutOfTheNotch) {
    Screen::SetResolution(2400, 1080);
    scaler->SetMatchWidthOrHeight(1.f);
    Screen::SetSafeArea({88.f, 0.f, 2400.f - 2 * 88.f, 1080.f});

    // What the game's safe-area helper does: anchors from the safe area in screen fractions.
    RectTransform* safe = MakeRect("Safe", canvas, glm::vec2(0.f), glm::vec2(0.f));
    const UiRect area = Screen::SafeArea();
    safe->SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
    RectTransform* badge = MakeCornerBadge(safe);

    ExpectRect(safe->ScreenRect(), area);
    ExpectRect(badge->ScreenRect(), {2400.f - 88.f - 110.f, 1080.f - 60.f, 100.f, 50.f});

    Screen::SetResolution(1920, 1080);  // a new resolution starts with the whole screen safe
    ExpectRect(Screen::SafeArea(), {0.f, 0.f, 1920.f, 1080.f});
    EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::WindowToScreenPoint({10.f, 20.f}), glm::vec2(10.f, 1060.f));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndEdgeInsets) {
    Screen::SetResolution(1920, 1080);
    RectTransform* bar = MakeRect("Bar", canvas, glm::vec2(0.f), glm::vec2(0.f, 80.f));
    bar->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.f);
    EXPECT_FLOAT_EQ(bar->Size().x, 300.f);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 300.f - 1920.f);

    RectTransform* cell = MakeRect("Cell", bar);
    cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20.f, 60.f);
    cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.f, 30.f);
    ExpectRect(cell->ScreenRect(), {960.f - 150.f + 20.f, 540.f + 40.f - 10.f - 30.f, 60.f, 30.f});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Screen::SetResolution(1920, 1080);
    RectTransform* item = MakeRect("Item", canvas, {100.f, 50.f});
    item->GetTransform().SetLocalPosition({300.f, -20.f, 0.f});
    EXPECT_EQ(item->AnchoredPosition(), glm::vec2(300.f, -20.f));

    item->SetAnchors(glm::vec2(0.f), glm::vec2(0.f));  // re-anchoring keeps the anchored position
    EXPECT_EQ(item->AnchoredPosition(), glm::vec2(300.f, -20.f));
    ExpectRect(item->ScreenRect(), {300.f - 50.f, -20.f - 50.f, 100.f, 100.f});
}

TEST_F(RectTransformTest, RotatedAndScaledRectMapsScreenPointsIntoItsOwnSpace) {
    Screen::SetResolution(1920, 1080);
    RectTransform* wheel = MakeRect("Wheel", canvas, glm::vec2(0.f), {200.f, 100.f});
    wheel->SetLocalEulerAngles({0.f, 0.f, 90.f});
    wheel->SetLocalScale(glm::vec3(2.f));

    // Rotated a quarter turn and doubled: the rect's +x points up the screen.
    glm::vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*wheel, {960.f, 540.f + 150.f}, local));
    EXPECT_NEAR(local.x, 75.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*wheel, {960.f, 540.f + 150.f}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*wheel, {960.f + 150.f, 540.f}));

    const auto corners = wheel->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 960.f + 100.f, 1e-3f);  // lower-left corner (-100, -50) turned and doubled
    EXPECT_NEAR(corners[0].y, 540.f - 200.f, 1e-3f);

    // Seen edge-on (turned about y by 90 degrees) no point lies in its plane.
    wheel->SetLocalEulerAngles({0.f, 90.f, 0.f});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*wheel, {960.f, 540.f}, local));
}

TEST_F(RectTransformTest, ConstantPixelSizeAndDisabledScaler) {
    Screen::SetResolution(1280, 720);
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.f);
    EXPECT_EQ(canvas->GetRectTransform().Size(), glm::vec2(640.f, 360.f));
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->GetRectTransform().Size(), glm::vec2(1280.f, 720.f));
    EXPECT_EQ(canvas->GetTransform().LocalScale(), glm::vec3(1.f));
}

}  // namespace
