/*
 * Tests the three checkers that decide when a tutorial may start. A test stores progress or gives
 * the player experience, places a checker on a new object and then asks the tutorial service what
 * is running. The checkers differ in timing: the first guide starts on creation, the coaching
 * within a few frames, and the level-up tutorial one frame after the rise. Stored progress has to
 * be set before Place, because a checker can act as soon as it is created.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/SaveDataService.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialFirstCustomersChecker.h"
#include "game/tutorial/TutorialFirstGuideChecker.h"
#include "game/tutorial/TutorialLevelUpChecker.h"
#include "game/tutorial/TutorialWorld.h"

namespace {

class TutorialCheckersTest : public testing_support::TutorialWorld {
protected:
    static void SetProgress(const char* text) { engine::PlayerPrefs::SetString(TutorialData::kKey, text); }
    template <class Checker>
    Checker* Place() {
        // No frame is stepped here, so a test can look at what creation alone did before it calls
        // Step.
        return engine::GameObject::Create("Checker")->AddComponent<Checker>();
    }
    // Returns the live save data by reference, so that experience added through it reaches a
    // subscribed checker.
    PlayerSaveData& Player() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData;
    }
};

TEST_F(TutorialCheckersTest, TheFirstGuideStartsWhenItsCheckerIsCreatedOnlyOnAFreshSave) {
    Place<TutorialFirstGuideChecker>();
    EXPECT_EQ(service->PerformingTutorial(), static_cast<int>(TutorialIndex::FirstGuide));

    // Clears the running tutorial, so that stored progress alone holds back the second checker.
    // The count of 1 at the end shows that no second panel was made.
    service->OnInitialize();
    SetProgress(R"({"tutorialIndexes":[0]})");
    Place<TutorialFirstGuideChecker>();
    EXPECT_FALSE(service->IsPerformingTutorial());
    EXPECT_EQ(built, 1);
}

struct CustomersCase {
    const char* progress;
    bool starts;
};

class TutorialFirstCustomersCheckerTest : public TutorialCheckersTest,
                                          public ::testing::WithParamInterface<CustomersCase> {};

TEST_P(TutorialFirstCustomersCheckerTest, TheCoachingStartsAfterThePhysicsStepOnceTheGuideWasPlayed) {
    SetProgress(GetParam().progress);
    Place<TutorialFirstCustomersChecker>();
    EXPECT_FALSE(service->IsPerformingTutorial());
    Step(3);
    EXPECT_EQ(service->PerformingTutorial() == static_cast<int>(TutorialIndex::CheckOutCustomers),
              GetParam().starts);
}

// Index 0 is the first guide and 2 the coaching itself. A set with 0 alone starts it; a set that
// already holds 2 does not start it again.
INSTANTIATE_TEST_SUITE_P(Progress, TutorialFirstCustomersCheckerTest,
                         ::testing::Values(CustomersCase{R"({"tutorialIndexes":[0]})", true},
                                           CustomersCase{"", false},
                                           CustomersCase{R"({"tutorialIndexes":[0,2]})", false}));

TEST_F(TutorialCheckersTest, TheCoachingCheckerWaitsForARunningTutorial) {
    SetProgress(R"({"tutorialIndexes":[0]})");
    // The stored progress would start the coaching, as in the first case above, so the running
    // tutorial is what holds it back.
    service->SetPerformingTutorial(TutorialIndex::LevelUp);
    Place<TutorialFirstCustomersChecker>();
    Step(3);
    EXPECT_EQ(built, 0);
}

// startExp is added before the checker is placed and gain after it, so gain is the rise the
// checker sees.
struct LevelUpCase {
    int startExp;
    int gain;
    bool starts;
};

class TutorialLevelUpCheckerTest : public TutorialCheckersTest,
                                   public ::testing::WithParamInterface<LevelUpCase> {};

// Level 1 holds 0..4 experience, level 2 5..12, level 3 from 13.
TEST_P(TutorialLevelUpCheckerTest, OnlyARiseToExactlyLevelTwoStartsTheLevelUpTutorialAFrameLater) {
    const LevelUpCase& c = GetParam();
    Player().AddExp(c.startExp);
    auto* checker = Place<TutorialLevelUpChecker>();
    EXPECT_TRUE(checker->subcribedCheck);
    Player().AddExp(c.gain);
    EXPECT_FALSE(service->IsPerformingTutorial());
    Step();
    EXPECT_EQ(service->PerformingTutorial() == static_cast<int>(TutorialIndex::LevelUp), c.starts);
}

// 0 + 3 stays in level 1 and 0 + 5 just reaches level 2, which starts the tutorial. 4 + 9 = 13
// jumps over level 2 to level 3, and 6 + 20 = 26 starts out in level 2 already.
INSTANTIATE_TEST_SUITE_P(Rises, TutorialLevelUpCheckerTest,
                         ::testing::Values(LevelUpCase{0, 3, false}, LevelUpCase{0, 5, true},
                                           LevelUpCase{4, 9, false}, LevelUpCase{6, 20, false}));

TEST_F(TutorialCheckersTest, TheLevelUpCheckerStaysOutPastLevelTwoOrWhileATutorialRuns) {
    // 13 is the first value of level 3, so the checker does not even subscribe.
    Player().AddExp(13);
    EXPECT_FALSE(Place<TutorialLevelUpChecker>()->subcribedCheck);

    service->SetPerformingTutorial(TutorialIndex::FirstGuide);
    EXPECT_FALSE(Place<TutorialLevelUpChecker>()->subcribedCheck);

    // A destroyed checker is unsubscribed: a later rise reaches nobody.
    service->OnInitialize();
    // Back to 0 experience: the next checker subscribes again, and the gain of 5 below is a rise
    // to level 2 that it would answer if it still existed.
    Player().AddExp(-13);
    auto* checker = Place<TutorialLevelUpChecker>();
    ASSERT_TRUE(checker->subcribedCheck);
    engine::Object::DestroyImmediate(&checker->GetGameObject());
    Player().AddExp(5);
    Step(2);
    EXPECT_EQ(built, 0);
}

}  // namespace
