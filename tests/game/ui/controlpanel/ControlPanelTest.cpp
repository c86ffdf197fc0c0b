/*
 * Checks how the control panel yields the screen and takes it back, how its button groups are
 * hidden, and how a button is found by its role. When focus is taken, the panel notes its alpha
 * under the sender's key, stops being interactable at once and fades out; giving focus back under
 * that key fades to the noted alpha and drops the note. Hiding groups is a separate mechanism that
 * works with a CanvasGroup on each group and leaves the panel's own alpha alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/framework/messages/Message.h"
#include "game/ui/HudWorld.h"

namespace {

using Fennick::Soft::Message;

// The message is delivered within this call: the tests read Interactable() right after it, without
// running a frame.
void Focus(const std::string& sourceKey, bool isFocused) {
    Message::Use<std::string>()
        .Event(IOnFocusControlPanelChanged::ChangedFocusControlPanel)
        .Execute<IOnFocusControlPanelChanged>(
            [&](IOnFocusControlPanelChanged& panel) { panel.ChangeFocusControlPanel(sourceKey, isFocused); });
}

// The store's control panel on a 1280 x 720 screen.
class ControlPanelTest : public testing_support::HudWorld {
protected:
    ControlPanelTest() { Build(); }

    float Alpha() const { return panel->GetCanvasGroup()->Alpha(); }
    bool Interactable() const { return panel->GetCanvasGroup()->Interactable(); }
};

TEST_F(ControlPanelTest, TakingTheFocusFadesThePanelOutAndGivingItBackFadesItIn) {
    Focus("CounterCamFixedObject", false);
    EXPECT_FALSE(Interactable());
    // 0.3 s: under way after 0.25 s, done after 0.3 s.
    Step(15);
    // After 15 of 18 frames a linear fade would stand at about 0.17; the wide bounds leave room
    // for an eased curve.
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 0.5f);
    Step(3);
    EXPECT_EQ(Alpha(), 0.f);

    Focus("CounterCamFixedObject", true);
    EXPECT_TRUE(Interactable());
    // -1 means that no note is held under the key, so the next taking of the focus can write a
    // fresh one.
    EXPECT_EQ(panel->NoteOf("CounterCamFixedObject"), -1.f);
    Step(15);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1.f);
    Step(3);
    EXPECT_EQ(Alpha(), 1.f);
}

TEST_F(ControlPanelTest, APanelHiddenWhenTheFocusWasTakenStaysHiddenWhenItIsGivenBack) {
    // The note taken under the key is then 0, so giving the focus back restores a hidden panel
    // that cannot be used.
    panel->GetCanvasGroup()->SetAlpha(0.f);
    Focus("DecorShopPopUp", false);
    Focus("DecorShopPopUp", true);
    Step(30);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(Interactable());
}

TEST_F(ControlPanelTest, TakingTheFocusTwiceUnderOneKeyKeepsTheFirstNote) {
    Focus("CounterCamFixedObject", false);
    Step(30);
    ASSERT_EQ(Alpha(), 0.f);
    // The panel is at alpha 0 by now. Were the note overwritten with that, the panel would stay
    // hidden after the focus returns.
    Focus("CounterCamFixedObject", false);
    EXPECT_EQ(panel->NoteOf("CounterCamFixedObject"), 1.f);

    Focus("CounterCamFixedObject", true);
    Step(30);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Interactable());
}

TEST_F(ControlPanelTest, TheLastFocusChangeWinsOverARunningFade) {
    Focus("CounterCamFixedObject", false);
    // Six frames are a third of the fade. The fade-out has to stop when the focus returns, or it
    // would still pull the alpha down to 0.
    Step(6);
    Focus("CounterCamFixedObject", true);
    Step(60);
    EXPECT_EQ(Alpha(), 1.f);
}

TEST_F(ControlPanelTest, AKeyThatGivesTheFocusBackWithoutTakingItShowsThePanel) {
    panel->GetCanvasGroup()->SetAlpha(0.f);
    panel->GetCanvasGroup()->SetInteractable(false);
    // There is no note under this key to restore, so the panel goes to full alpha.
    Focus("NeverTookIt", true);
    Step(30);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Interactable());
}

TEST_F(ControlPanelTest, WhileAnotherScreenHoldsTheFocusNeitherClickNorKeyPressesAButton) {
    Focus("CounterCamFixedObject", false);
    Step(30);
    ClickOn(InputType::Jump);
    TapKey(engine::Key::Space);
    EXPECT_FALSE(Button(InputType::Jump)->IsUse());

    Focus("CounterCamFixedObject", true);
    Step(30);
    TapKey(engine::Key::Space);
    EXPECT_TRUE(Button(InputType::Jump)->IsUse());
}

TEST_F(ControlPanelTest, DeativeAllLeavesTheListedGroupsAloneAndActiveAllRestoresTheRest) {
    panel->DeativeAll({ControlPanelNames::HandGroup});
    engine::GameObject& jumpGroup = Group(InputType::Jump);
    ASSERT_EQ(jumpGroup.Name(), ControlPanelNames::JumpGroup);
    auto* group = jumpGroup.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(jumpGroup.ActiveSelf());
    // A listed group gets no CanvasGroup at all, which is also the state ActiveAll leaves behind.
    EXPECT_EQ(Group(InputType::InteractiveHand).GetComponent<engine::CanvasGroup>(), nullptr);

    // The hidden jump button takes neither a tap nor its key; the hand button takes both.
    ClickOn(InputType::Jump);
    TapKey(engine::Key::Space);
    EXPECT_FALSE(Button(InputType::Jump)->IsUse());
    ClickOn(InputType::InteractiveHand);
    EXPECT_TRUE(Button(InputType::InteractiveHand)->IsUse());
    // A tutorial still finds the hidden buttons.
    EXPECT_EQ(panel->GetInteractive(InputType::Jump), &Button(InputType::Jump)->GetTransform());

    panel->ActiveAll();
    EXPECT_EQ(jumpGroup.GetComponent<engine::CanvasGroup>(), nullptr);
    ClickOn(InputType::Jump);
    EXPECT_TRUE(Button(InputType::Jump)->IsUse());
}

TEST_F(ControlPanelTest, GetInteractiveFindsHiddenButtonsAndAnswersNoneForAMissingRole) {
    // This button is inactive in the panel's template, so the search has to include inactive
    // objects.
    engine::Transform* blindBox = panel->GetInteractive(InputType::OpenBlindBox);
    ASSERT_NE(blindBox, nullptr);
    EXPECT_FALSE(blindBox->GetGameObject().ActiveInHierarchy());

    auto* bare = engine::GameObject::Create("BarePanel")->AddComponent<ControlPanel>();
    auto* hand = engine::GameObject::Create("Hand", &bare->GetTransform())->AddComponent<InputComponent>();
    // The role is set after the component was added, so the lookup cannot rely on what the type
    // was at that moment.
    hand->type = InputType::InteractiveHand;
    EXPECT_EQ(bare->GetInteractive(InputType::Jump), nullptr);
    EXPECT_EQ(bare->GetInteractive(InputType::InteractiveHand), &hand->GetTransform());
}

}  // namespace
