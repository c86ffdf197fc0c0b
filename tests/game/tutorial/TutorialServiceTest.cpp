#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Container.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialService.h"
#include "game/utility/startup/GameTracker.h"

namespace {

// The shipped services list booted on the staged assets.
class TutorialServiceTest : public testing_support::GameTestWorld {
protected:
    TutorialServiceTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }
};

}  // namespace

TEST_F(TutorialServiceTest, BootsWithNoTutorialRunningAndTellsWhichOneRuns) {
    TutorialService* tutorials = Vantor::Dravo::Runtime::Container<TutorialService>::Impl;
    ASSERT_NE(tutorials, nullptr);
    EXPECT_FALSE(tutorials->IsPerformingTutorial());
    EXPECT_EQ(tutorials->PerformingTutorial(), -1);

    tutorials->SetPerformingTutorial(TutorialIndex::FirstGuide);
    EXPECT_TRUE(tutorials->IsPerformingTutorial());
    EXPECT_EQ(tutorials->PerformingTutorial(), 0);
    tutorials->OnInitialize();
    EXPECT_FALSE(tutorials->IsPerformingTutorial());
}

TEST_F(TutorialServiceTest, GameTrackerTakesThePlayersExperienceAndSurvivesSceneLoads) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    ASSERT_NE(saves, nullptr);
    saves->PlayerSaveData->AddExp(7);
    GameTracker* tracker = GameTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    tracker->ResetGameTracker_OnLoadToHome();
    EXPECT_EQ(tracker->LevelToLoad, 7);
    EXPECT_EQ(tracker->GetGameObject().GetScene().Name(), engine::SceneManager::kPersistentSceneName);
}
