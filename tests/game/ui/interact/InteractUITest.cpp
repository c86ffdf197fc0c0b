#include <stdexcept>
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "game/GameTestWorld.h"
#include "game/ui/interact/InteractUI.h"
#include "game/ui/interact/PatternInteract.h"
#include "game/ui/interact/StoreStateBannerInteractUI.h"

namespace {

// The world side, as small as the protocol allows: a usable object and the action that handles it.
class Crate : public engine::Component, public IInteractable {
public:
    void OnInteract() override {}
    // Names no real class; in these tests the pattern is chosen by the action's UIType.
    std::type_index InteractableType() const override { return typeid(void); }
    // Both bases offer this method. The qualified call reaches the component's own one; without it
    // the override would call itself.
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
};
// A Barrel passes as a Crate, but a Crate does not pass as a Barrel, which the Bind test relies
// on.
class Barrel : public Crate {};

class CrateAction : public IInteractAction<Crate> {
public:
    // The given type is the class of the pattern wanted, so one action class can ask for any of
    // them.
    explicit CrateAction(std::type_index ui) : ui(ui) {}
    void Interact(IInteractable&) override {}
    std::type_index UIType() const override { return ui; }
    Crate* Model() const override { return nullptr; }
    void SetModel(Crate*) override {}
    std::type_index ui;
};
class OtherAction : public CrateAction {
public:
    using CrateAction::CrateAction;
};

using BannerPattern = StoreStateBannerInteractUI<Crate, CrateAction>;

// A prompt entered by holding for a second; it shows a progress mark while the hold runs.
class HoldPattern : public PatternInteract<Crate, CrateAction> {
public:
    engine::Task<void> ActivePattern(engine::CancellationToken token) override {
        // Set before the wait, so a test can see the hold running. After a finished hold it stays
        // true until OnBind clears it; after a cancelled one CancelActive does.
        holding = true;
        co_await engine::Delay(1.0, token);
    }
    void CancelActive() override {
        holding = false;
        ++cancels;
    }
    bool holding = false;
    bool shown = false;
    int cancels = 0;

protected:
    void OnBind() override {
        holding = false;
        shown = true;
    }
    void OnRealease() override { shown = false; }
};
class DerivedHoldPattern : public HoldPattern {};

class FailingPattern : public PatternInteract<Crate, CrateAction> {
public:
    engine::Task<void> ActivePattern(engine::CancellationToken) override {
        // Waits a frame first, so the failure comes while the caller is already waiting on the
        // task.
        co_await engine::NextFrame();
        throw std::runtime_error("prompt art missing");
    }
};

class InteractUITest : public testing_support::GameTestWorld {
protected:
    template <class T>
    static T* Add(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The order of the list matters, because the first matching pattern answers.
    InteractUI* MakeUi(std::vector<InteractUI::Pattern> patterns) {
        return engine::GameObject::Create("InteractUI")->AddComponent<InteractUI>(std::move(patterns));
    }

    Crate* crate = Add<Crate>("Crate");
    Barrel* barrel = Add<Barrel>("Barrel");
    BannerPattern* banner = Add<BannerPattern>("BannerPattern");
    HoldPattern* hold = Add<HoldPattern>("HoldPattern");
    CrateAction bannerAction{typeid(BannerPattern)};
    CrateAction holdAction{typeid(HoldPattern)};
    // No pattern is of class int, so this action finds none.
    CrateAction unknownAction{typeid(int)};
    // A cancelled source stays cancelled, so a test that opens again after cancelling needs a new
    // one.
    engine::CancellationTokenSource source;
};

TEST_F(InteractUITest, APatternIsBoundToTheObjectAndActionAfterItsEntryStep) {
    InteractUI* ui = MakeUi({banner, hold});
    engine::Task<void> open = ui->OpenInteract(*crate, bannerAction, source.Token());
    // The banner's entry step takes a frame too, and until then nothing is bound.
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_EQ(banner->InteractModel(), nullptr);

    Step();
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(banner->InteractModel(), crate);
    EXPECT_EQ(banner->UserAction(), &bannerAction);
    EXPECT_EQ(ui->GetActivePattern(), banner);
    EXPECT_EQ(IInteractUI::Find(), ui);
    EXPECT_EQ(InteractUI::Instance(), ui);
}

TEST_F(InteractUITest, AnActionWithoutAPatternCompletesAtOnceAndLeavesTheBoundPatternAlone) {
    InteractUI* ui = MakeUi({banner});
    engine::Task<void> first = ui->OpenInteract(*crate, bannerAction, source.Token());
    Step();
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    // Both the object and the action differ from the bound ones, so any change to the banner would
    // show.
    engine::Task<void> open = ui->OpenInteract(*barrel, unknownAction, source.Token());
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(ui->GetActivePattern(), banner);
    EXPECT_EQ(banner->InteractModel(), crate);
}

TEST_F(InteractUITest, CancellingDuringTheHoldUndoesItBindsNothingAndCompletesQuietly) {
    InteractUI* ui = MakeUi({hold});
    engine::Task<void> open = ui->OpenInteract(*crate, holdAction, source.Token());
    // 30 frames are half of the one-second hold.
    Step(30);
    ASSERT_TRUE(hold->holding);
    source.Cancel();
    // The waiting task gets a frame to notice the cancellation and clean up.
    Step();

    ASSERT_TRUE(open.IsCompleted());
    // A cancelled hold counts as a success, so the caller learns from the active pattern, not from
    // the task, that nothing was bound.
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(hold->cancels, 1);
    EXPECT_FALSE(hold->holding);
    EXPECT_FALSE(hold->shown);
    EXPECT_EQ(hold->InteractModel(), nullptr);
    EXPECT_EQ(ui->GetActivePattern(), nullptr);

    // The next press starts a fresh hold that runs its full length.
    engine::CancellationTokenSource next;
    engine::Task<void> again = ui->OpenInteract(*crate, holdAction, next.Token());
    // 55 frames stay short of the 60 that a second takes, and the next 10 go past it. Had the 30
    // frames of the cancelled hold counted, this one would already be done.
    Step(55);
    EXPECT_FALSE(again.IsCompleted());
    Step(10);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(hold->shown);
    EXPECT_EQ(ui->GetActivePattern(), hold);
}

TEST_F(InteractUITest, ReturnDefaultUIWithNothingBoundDoesNothing) {
    InteractUI* ui = MakeUi({banner, hold});
    ui->ReturnDefaultUI();
    EXPECT_EQ(ui->GetActivePattern(), nullptr);
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(InteractUITest, ReturnDefaultUIReleasesTheBoundPatternAndASecondCallChangesNothing) {
    InteractUI* ui = MakeUi({hold});
    engine::Task<void> open = ui->OpenInteract(*crate, holdAction, source.Token());
    // The hold's 60 frames and one to spare.
    Step(61);
    ASSERT_TRUE(hold->shown);

    // The second round repeats the checks on a pattern that is already released.
    for (int call = 0; call < 2; ++call) {
        ui->ReturnDefaultUI();
        EXPECT_FALSE(hold->shown);
        EXPECT_EQ(hold->InteractModel(), nullptr);
        EXPECT_EQ(hold->UserAction(), nullptr);
        // The field keeps the pattern bound last.
        EXPECT_EQ(ui->GetActivePattern(), hold);
    }
}

TEST_F(InteractUITest, TheFirstPatternOfTheExactClassAnswers) {
    auto* derived = Add<DerivedHoldPattern>("DerivedHoldPattern");
    auto* secondHold = Add<HoldPattern>("SecondHoldPattern");
    // The derived pattern comes first, so a match by base class would return it; the second
    // HoldPattern shows that the earlier of two equals wins.
    InteractUI* ui = MakeUi({derived, hold, secondHold});
    EXPECT_EQ(ui->FindInteract(holdAction), hold);
    EXPECT_EQ(ui->FindInteract(CrateAction{typeid(DerivedHoldPattern)}), derived);
    EXPECT_EQ(ui->FindInteract(unknownAction), nullptr);
}

TEST_F(InteractUITest, BindTakesOnlyAnObjectAndActionOfThePatternsOwnTypes) {
    using BarrelBanner = StoreStateBannerInteractUI<Barrel, OtherAction>;
    auto* pattern = Add<BarrelBanner>("BarrelBanner");
    OtherAction other{typeid(BarrelBanner)};
    pattern->Bind(*barrel, other);
    // Here both arguments are of base types, a Crate for a Barrel and a CrateAction for an
    // OtherAction. The call is ignored and the earlier binding stays.
    pattern->Bind(*crate, bannerAction);
    EXPECT_EQ(pattern->InteractModel(), barrel);
    EXPECT_EQ(pattern->UserAction(), &other);
}

TEST_F(InteractUITest, AFailingEntryStepReachesTheCallerAndBindsNothing) {
    auto* failing = Add<FailingPattern>("FailingPattern");
    InteractUI* ui = MakeUi({failing});
    CrateAction action{typeid(FailingPattern)};
    engine::Task<void> open = ui->OpenInteract(*crate, action, source.Token());
    Step();
    ASSERT_TRUE(open.IsCompleted());
    // Unlike a cancellation, an exception stays on the task for the caller to see.
    EXPECT_TRUE(open.IsFaulted());
    EXPECT_EQ(failing->InteractModel(), nullptr);
    EXPECT_EQ(ui->GetActivePattern(), nullptr);
}

TEST_F(InteractUITest, APatternDestroyedDuringItsEntryStepIsNeitherBoundNorUndone) {
    InteractUI* ui = MakeUi({hold});
    engine::Task<void> open = ui->OpenInteract(*crate, holdAction, source.Token());
    Step(10);
    // The object disappears 10 frames into the hold. From here on the test reads only the task and
    // the UI, since the hold pointer no longer refers to a live pattern.
    engine::Object::Destroy(&hold->GetGameObject());
    Step(60);
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(ui->GetActivePattern(), nullptr);
}

TEST_F(InteractUITest, ThePatternListSurvivesASaveAndLoadOfTheScene) {
    InteractUI* ui = MakeUi({banner, hold});
    ui->OnBeforeSerialize();
    // Emptied between the two calls, so the list can come back only from what OnBeforeSerialize
    // stored, and in the same order.
    ui->patternInteract.clear();
    ui->OnAfterDeserialize();
    ASSERT_EQ(ui->patternInteract.size(), 2u);
    EXPECT_EQ(ui->patternInteract[0].Get(), banner);
    EXPECT_EQ(ui->patternInteract[1].Get(), hold);
}

}  // namespace
