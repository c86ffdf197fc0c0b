#include <vector>

#include <gtest/gtest.h>

#include "game/ui/HudWorld.h"

namespace {

class ControlPanelPrefabTest : public testing_support::HudWorld {};

constexpr InputType kRoles[] = {InputType::Jump,    InputType::InteractiveHand, InputType::ThrowBox,
                                InputType::DropBox, InputType::BoxStateChanged, InputType::OpenBlindBox};

TEST_F(ControlPanelPrefabTest, EveryRoleHasOneButtonAndOnlyJumpAndHandShowAtStart) {
    Build();
    const std::vector<InputComponent*> all =
        panel->GetGameObject().GetComponentsInChildren<InputComponent>(true);
    EXPECT_EQ(all.size(), 6u);
    for (InputType role : kRoles) {
        ASSERT_NE(panel->GetInteractive(role), nullptr) << static_cast<int>(role);
        const bool shown = role == InputType::Jump || role == InputType::InteractiveHand;
        EXPECT_EQ(Button(role)->GetGameObject().ActiveInHierarchy(), shown) << static_cast<int>(role);
    }
}

TEST_F(ControlPanelPrefabTest, TheButtonsSitApartInTheBottomRightCornerAtBothScreenSizes) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(size.x);
        Build(size.x, size.y);
        for (InputType role : kRoles) {
            const engine::UiRect rect = ScreenRect(role);
            EXPECT_GE(rect.x, size.x / 2.f);
            EXPECT_LE(rect.XMax(), size.x);
            EXPECT_GE(rect.y, 0.f);
            EXPECT_LE(rect.YMax(), size.y / 2.f);
            // Big enough for a thumb at either size.
            EXPECT_GE(rect.width, 72.f);
            for (InputType other : kRoles) {
                if (other != role) {
                    const engine::UiRect overlap = rect.Intersect(ScreenRect(other));
                    EXPECT_EQ(overlap.width * overlap.height, 0.f)
                        << static_cast<int>(role) << " over " << static_cast<int>(other);
                }
            }
        }
        engine::Object::DestroyImmediate(&panel->GetTransform().Parent()->GetGameObject());
    }
}

// Space and E press the jump and hand buttons along the same path as a tap: a key press right after
// a tap falls into the tap's cooldown, and a tap right after a key press into the key's.
TEST_F(ControlPanelPrefabTest, AKeyAndATapOnAButtonShareOneLatch) {
    Build();
    struct Case {
        InputType role;
        engine::Key key;
    };
    for (const Case c :
         {Case{InputType::Jump, engine::Key::Space}, Case{InputType::InteractiveHand, engine::Key::E}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        InputComponent* button = Button(c.role);
        Click(ScreenRect(c.role).Center());
        ASSERT_TRUE(button->IsClick());
        button->ProcessDone();
        TapKey(c.key);
        EXPECT_FALSE(button->IsClick());

        Step(10);
        TapKey(c.key);
        ASSERT_TRUE(button->IsClick());
        button->ProcessDone();
        Click(ScreenRect(c.role).Center());
        EXPECT_FALSE(button->IsClick());
        Step(10);
    }
}

}  // namespace
