/*
 * Checks the popup handles and the two kinds of show and hide visuals. A test registers a template
 * under a path, a PopupHandle creates the screen from it on first use, and PopUpUtility then shows
 * or hides that one instance. Time passes only through Step and StepSeconds, so each check sees
 * the visual at a chosen moment of its animation. The recurring question is when the canvas group
 * accepts input and when the screen counts as the top one.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/services/Container.h"
#include "game/framework/sound/ISound.h"
#include "game/framework/uimanager/PopupFixture.h"
#include "game/ui/popups/AnimatorPopUpVisual.h"
#include "game/ui/popups/PopupHandle.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"

namespace {

using popup_fixture::TestPopup;

// Keeps only the keys of played sounds, in order. Volume, the other Play arguments and stops are
// ignored.
class RecordingSound final : public Grindle::Runtime::ISound {
public:
    float Volume() const override { return 1.f; }
    void SetVolume(float) override {}
    void Play(const std::string& audioKey, float, float) override { played.push_back(audioKey); }
    void Stop(const std::string&) override {}
    std::vector<std::string> played;
};

// A screen with a dimming background and a scaling panel, or an animator, as its visual.
class PopupsTest : public popup_fixture::PopupWorld {
protected:
    PopupsTest() {
        PopupManagerStack::Install();
        // The container receives a plain pointer to a fixture member, so sounds can only be played
        // through it while the fixture lives.
        Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl = &sound;
    }

    static void RegisterScaledScreen(const std::string& path) {
        // The lambda runs later, when a handle first asks for the screen, so it holds its own copy
        // of the path. A reference would be dangling by then.
        engine::Resources::Register(path, [path](engine::Transform* parent) {
            engine::GameObject* root = popup_fixture::BuildScreen(path, parent, 10);
            auto* visual = root->AddComponent<SimpleScalePopUpVisual>();
            visual->canvasGroup = root->AddComponent<engine::CanvasGroup>();
            auto* bg = engine::GameObject::Create("Bg", &root->GetTransform());
            visual->bg = bg->AddComponent<engine::Image>();
            // Starts fully opaque on purpose of contrast: the open screen is expected at 0.8 and
            // the closed one at 0, so neither check can pass on the starting value.
            visual->bg->SetColor({0.f, 0.f, 0.f, 1.f});
            auto* panel = engine::GameObject::Create("Panel", &root->GetTransform());
            visual->popupRect = panel->AddComponent<engine::RectTransform>();
            return root;
        });
    }

    static void RegisterAnimatedScreen(const std::string& path) {
        engine::Resources::Register(path, [path](engine::Transform* parent) {
            engine::GameObject* root = popup_fixture::BuildScreen(path, parent, 10);
            auto* visual = root->AddComponent<AnimatorPopUpVisual>();
            visual->canvasGroup = root->AddComponent<engine::CanvasGroup>();
            visual->popupAnimator = root->AddComponent<engine::Animator>();
            visual->popupAnimator->AddState({"Idle", 1.f, true});
            visual->popupAnimator->AddState({"Open", 0.5f});
            visual->popupAnimator->AddState({"Close", 0.5f});
            // The visual works from these estimates, so they are kept equal to the 0.5 lengths of
            // the Open and Close states above. Change one and the other must follow.
            visual->estimatedOpenTime = 0.5f;
            visual->estimatedCloseTime = 0.5f;
            return root;
        });
    }

    // Rounds to the nearest whole frame by adding a half before the cast cuts off the fraction.
    // With a frame of 1/60 s, 0.25 s gives 15 frames, even if the division lands slightly below
    // 15.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    RecordingSound sound;
};

engine::Component* Top() {
    // Starts as null, so with no screen open the caller gets null and not an undefined pointer.
    engine::Component* top = nullptr;
    PopUpUtility::GetPopUpAtTop(top);
    return top;
}

}  // namespace

// Compares the catalogue with a written list, entry by entry, so both must keep the same order.
// Spelling and case count: "HireStaffPopup" has a small u, unlike its neighbours. It needs no
// popup world, since it creates no screen.
TEST(PopupsCatalogueTest, EveryHandleNamesItsTemplateAndItsOwnKey) {
    const std::vector<std::string> paths{
        "AllPriceTagPopUp",    "ATMPaymentPopUp",       "CashierMountingPopUp", "CashPaymentPopUp",
        "DailyLoginPopUp",     "DecorShopPopUp",        "EndDaySummaryPopUp",   "HireStaffPopup",
        "InAppShopPopUp",      "LevelUpPopUp",          "NormalShopPopUp",      "OfferFlashShipPackPopUp",
        "OfferRemoveAdsPopUp", "OfferStartUpPackPopUp", "OpenBlindBoxPopUp",    "OutOfDiamondPopUp",
        "OutOfEnergyPopUp",    "PriceTagPopUp",         "SetPlayerInfoPopUp",   "SetStoreNamePopUp",
        "SettingPopUp",        "UpgradeShopPopUp"};
    const std::vector<const PopupHandleBase*> all = Popups::All();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(all.size(), paths.size());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Path(), paths[i]);
        EXPECT_EQ(all[i]->Key(), "Vantor.UIManager.Runtime.Locations.ResourceLocation." + paths[i]);
        keys.insert(all[i]->Key());
    }
    // A set drops duplicates, so an equal size proves that no two handles share a key. The manager
    // keeps its popups by key, and a shared one would mix up two screens.
    EXPECT_EQ(keys.size(), paths.size());
    // The loop above only covers the order in All(). These lines check that a few named members
    // point at their own templates.
    EXPECT_EQ(Popups::hirestaffpopup.Path(), "HireStaffPopup");
    EXPECT_EQ(Popups::settingpopup.Path(), "SettingPopUp");
    EXPECT_EQ(Popups::upgradeshoppopup.Path(), "UpgradeShopPopUp");
}

TEST_F(PopupsTest, AScreenWithoutATemplateIsLoggedAndGivesNoneUntilItsTemplateIsRegistered) {
    EXPECT_FALSE(Popups::settingpopup.IsRegistered());
    PopupHandle<TestPopup> handle("NotBuiltYet");
    EXPECT_EQ(handle.Popup(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "at 'NotBuiltYet' is not available (no template"));
    // A failed request must leave no entry under the key, so that the same handle can try again
    // once the template exists, as happens next.
    EXPECT_EQ(manager->popups.count(handle.Key()), 0u);

    popup_fixture::RegisterScreen("NotBuiltYet", 10);
    EXPECT_TRUE(handle.IsRegistered());
    TestPopup* popup = handle.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->initialized, 1);
}

TEST_F(PopupsTest, WithoutAPopupManagerTheScreenIsLoggedAndNone) {
    popup_fixture::RegisterScreen("Shop", 10);
    // The template is already registered, so the missing manager is the only reason left for the
    // handle to give null.
    engine::Object::DestroyImmediate(&manager->GetGameObject());
    PopupHandle<TestPopup> handle("Shop");
    EXPECT_EQ(handle.Popup(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Popups: the screen"));
}

// Follows one screen through opening, closing and reopening. Input must stay off from the first
// moment of Show until the opening ends, and again from Hide onwards, so that a tap cannot hit a
// moving panel.
TEST_F(PopupsTest, AScaledScreenIsCreatedHiddenOnFirstUseAndTakesNoInputWhileItOpensOrCloses) {
    RegisterScaledScreen("Shop");
    PopupHandle<TestPopup> handle("Shop");
    TestPopup* popup = handle.Popup();
    ASSERT_NE(popup, nullptr);
    // The second request returns the instance already made, so a caller may ask the handle again
    // instead of keeping the pointer.
    EXPECT_EQ(handle.Popup(), popup);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(Top(), nullptr);

    auto* visual = popup->GetComponent<SimpleScalePopUpVisual>();
    auto* group = popup->GetComponent<engine::CanvasGroup>();
    PopUpUtility::Show(*popup);
    EXPECT_EQ(Top(), popup);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(group->Interactable());
    // Checked before any frame has run: Show itself sets the panel to zero scale, so it is never
    // seen at full size first.
    EXPECT_EQ(visual->popupRect->LocalScale(), glm::vec3(0.f));

    // The opening is still running at 0.25 s and over at 0.35 s, so its length is bracketed and
    // not fixed to an exact frame. By then the open sound has been played exactly once.
    StepSeconds(0.25);
    EXPECT_FALSE(group->Interactable());
    EXPECT_EQ(sound.played, std::vector<std::string>{SimpleScalePopUpVisual::kOpenSound});
    StepSeconds(0.1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_NEAR(visual->popupRect->LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-4f);
    EXPECT_NEAR(visual->bg->Color().a, 0.8f, 1e-4f);

    PopUpUtility::Hide(*popup);
    EXPECT_FALSE(group->Interactable());
    StepSeconds(0.1);
    EXPECT_FALSE(group->Interactable());
    // A closing screen remains the top one until its hide has ended. It is gone when 0.25 s have
    // passed since Hide.
    EXPECT_EQ(Top(), popup);
    StepSeconds(0.15);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_NEAR(visual->bg->Color().a, 0.f, 1e-4f);

    // Shown again, the same screen opens from nothing.
    PopUpUtility::Show(*popup);
    EXPECT_EQ(handle.Popup(), popup);
    EXPECT_EQ(visual->popupRect->LocalScale(), glm::vec3(0.f));
}

TEST_F(PopupsTest, AnAnimatedScreenPlaysItsOpenStateAndTakesInputOnceItsTimeIsUp) {
    RegisterAnimatedScreen("Level");
    TestPopup* popup = PopupHandle<TestPopup>("Level").Popup();
    ASSERT_NE(popup, nullptr);
    auto* animator = popup->GetComponent<engine::Animator>();
    auto* group = popup->GetComponent<engine::CanvasGroup>();

    PopUpUtility::Show(*popup);
    // One frame lets the animator enter the Open state. The 0.5 s that follow then run just past
    // the estimated open time, so input must be back.
    Step();
    EXPECT_TRUE(animator->IsCurrentState("Open"));
    EXPECT_FALSE(group->Interactable());
    StepSeconds(0.5);
    EXPECT_TRUE(group->Interactable());

    PopUpUtility::Hide(*popup);
    Step();
    EXPECT_TRUE(animator->IsCurrentState("Close"));
    EXPECT_FALSE(group->Interactable());
    StepSeconds(0.5);
    // Unlike during the close, the group accepts input again once it has ended, although the
    // screen itself is now inactive. The block does not carry over to the next show.
    EXPECT_TRUE(group->Interactable());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

// With usingShow off, the visual is passed over and the utility's own scaling runs, which neither
// starts the animator nor blocks input.
TEST_F(PopupsTest, AnAnimatedScreenWithItsShowOffScalesInPlainlyWithoutItsAnimator) {
    RegisterAnimatedScreen("Level");
    TestPopup* popup = PopupHandle<TestPopup>("Level").Popup();
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<AnimatorPopUpVisual>()->usingShow = false;

    // The visual's own show would last its estimated 0.5 s.
    const engine::Tween show = PopUpUtility::Show(*popup);
    // The returned tween's length tells the two paths apart: kScaleDuration for the plain scaling,
    // 0.5 s had the visual run its own show.
    EXPECT_NEAR(show.Duration(), PopUpUtility::kScaleDuration, 1e-4f);
    Step();
    EXPECT_FALSE(popup->GetComponent<engine::Animator>()->IsCurrentState("Open"));
    EXPECT_TRUE(popup->GetComponent<engine::CanvasGroup>()->Interactable());
}

// The show is cut off at 0.1 of its 0.5 s, while input is blocked. Disabling the object has to
// finish the pose, or the group would keep refusing input with no animation left to release it.
TEST_F(PopupsTest, AnAnimatedScreenSwitchedOffMidwayIsLeftInItsEndPose) {
    RegisterAnimatedScreen("Level");
    TestPopup* popup = PopupHandle<TestPopup>("Level").Popup();
    ASSERT_NE(popup, nullptr);
    PopUpUtility::Show(*popup);
    StepSeconds(0.1);
    auto* group = popup->GetComponent<engine::CanvasGroup>();
    ASSERT_FALSE(group->Interactable());

    popup->GetGameObject().SetActive(false);
    EXPECT_TRUE(group->Interactable());
}
