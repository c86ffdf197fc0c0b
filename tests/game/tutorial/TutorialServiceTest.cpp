/*
 * Tests the service that runs one tutorial at a time, along with its saved progress, its panel
 * templates and its choice of parent. StartTutorial makes a panel from the template registered for
 * the index, begins its step and marks the tutorial as running; completing it saves the index and
 * frees the service for another. The tests watch this through built and lastStep, which the base
 * fixture's templates update, and through the stored text. The last test turns to GameTracker.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Container.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialWorld.h"
#include "game/utility/startup/GameTracker.h"

namespace {

using TutorialServiceTest = testing_support::TutorialWorld;

// Reads the raw text and not a parsed set, so the tests also fix the form in which progress is
// saved.
std::string StoredProgress() {
    return engine::PlayerPrefs::GetString(TutorialData::kKey);
}

}  // namespace

TEST_F(TutorialServiceTest, BootsWithNoTutorialRunningAndTellsWhichOneRuns) {
    // Taken from the container and not from the fixture's member, which shows that booting has
    // registered the service.
    TutorialService* tutorials = Vantor::Dravo::Runtime::Container<TutorialService>::Impl;
    ASSERT_NE(tutorials, nullptr);
    EXPECT_FALSE(tutorials->IsPerformingTutorial());
    // -1 stands for no tutorial, because 0 is a valid index.
    EXPECT_EQ(tutorials->PerformingTutorial(), -1);

    tutorials->StartTutorial({nullptr, TutorialIndex::CheckOutCustomers});
    EXPECT_TRUE(tutorials->IsPerformingTutorial());
    EXPECT_EQ(tutorials->PerformingTutorial(), 2);
    tutorials->OnInitialize();
    EXPECT_FALSE(tutorials->IsPerformingTutorial());
}

TEST_F(TutorialServiceTest, OneTutorialRunsAtATimeAndASecondStartIsDroppedUntilItCompletes) {
    service->StartTutorial({nullptr, TutorialIndex::CheckOutCustomers});
    ASSERT_EQ(built, 1);
    ASSERT_TRUE(lastStep);
    EXPECT_EQ(lastStep->begun, 1);
    // The tutorial is marked as running after its step has begun, not before. The test of a
    // tutorial that completes inside its begin covers what follows from this.
    EXPECT_FALSE(lastStep->runningDuringBegin);
    EXPECT_EQ(lastStep->_canvas->SortingOrder(), TutorialService::TUTORIAL_BASE_ORDER);
    EXPECT_TRUE(lastStep->_canvas->OverrideSorting());

    service->StartTutorial({nullptr, TutorialIndex::LevelUp});
    service->StartTutorial({nullptr, TutorialIndex::CheckOutCustomers});
    // Neither a different tutorial nor the same one gets through, and the dropped starts are not
    // queued: nothing follows by itself on completion.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(service->PerformingTutorial(), static_cast<int>(TutorialIndex::CheckOutCustomers));
    // Progress is saved on completion, so a tutorial that was only started leaves no trace in the
    // store.
    EXPECT_EQ(StoredProgress(), "");

    // A Ref turns false once its object is destroyed, so the panel can still be asked about after
    // the step, when a raw pointer would dangle.
    engine::Ref<engine::GameObject> panel = &lastStep->GetGameObject();
    lastStep->SelfFinishTutorial();
    Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(service->IsPerformingTutorial());
    EXPECT_EQ(StoredProgress(), R"({"tutorialIndexes":[2]})");

    // Done tutorials never start again; others now may.
    service->StartTutorial({nullptr, TutorialIndex::CheckOutCustomers});
    EXPECT_EQ(built, 1);
    service->StartTutorial({nullptr, TutorialIndex::LevelUp});
    EXPECT_EQ(built, 2);
    EXPECT_EQ(service->PerformingTutorial(), static_cast<int>(TutorialIndex::LevelUp));
}

TEST_F(TutorialServiceTest, AMissingTemplateStartsNothingAndSavesNothing) {
    // Two ways to fail: this template gives no object at all, while the next one gives an object
    // without a step.
    engine::Resources::Register(TutorialService::kTemplatePath + TutorialIndexName(TutorialIndex::LevelUp),
                                [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    engine::Resources::Register(
        TutorialService::kTemplatePath + TutorialIndexName(TutorialIndex::FirstGuide),
        [](engine::Transform* parent) { return engine::GameObject::Create("NoStep", parent); });
    service->StartTutorial({nullptr, TutorialIndex::LevelUp});
    service->StartTutorial({nullptr, TutorialIndex::FirstGuide});
    EXPECT_FALSE(service->IsPerformingTutorial());
    EXPECT_EQ(StoredProgress(), "");
    // The object from the unusable template must be removed again and not stay in the scene.
    EXPECT_EQ(engine::GameObject::Find("NoStep"), nullptr);
    EXPECT_TRUE(Logs().Contains("has no TutorialStep"));
}

TEST_F(TutorialServiceTest, ATutorialThatCompletesInsideItsBeginIsNotLeftRunning) {
    // Completion happens here before StartTutorial has returned. If the service then marked the
    // tutorial as running regardless, every later start would be dropped.
    onBegin = [](testing_support::TestTutorialStep& step) { step.SelfFinishTutorial(); };
    service->StartTutorial({nullptr, TutorialIndex::CheckOutCustomers});
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(service->IsPerformingTutorial());
    EXPECT_EQ(StoredProgress(), R"({"tutorialIndexes":[2]})");
}

TEST_F(TutorialServiceTest, PanelsAreMadeUnderTheScenesPopupManagerAndAnEmptySceneCachesNoParent) {
    EXPECT_EQ(service->GetDefaultParent(), nullptr);
    // The name stays empty when no parent was found, so the later call searches again and finds
    // the manager added in between.
    EXPECT_EQ(service->CachedSceneName(), "");

    auto* managerObject = engine::GameObject::Create("PopupManager");
    managerObject->AddComponent<engine::RectTransform>();
    managerObject->AddComponent<Vantor::UIManager::Runtime::PopupManager>();
    // Takes sibling index 0, so the panel's index of 1 below shows that it is placed after the
    // existing children.
    engine::GameObject::Create("Other", &managerObject->GetTransform());
    ASSERT_EQ(service->GetDefaultParent(), &managerObject->GetTransform());

    service->StartTutorial({service->GetDefaultParent(), TutorialIndex::FirstGuide});
    ASSERT_TRUE(lastStep);
    engine::Transform& panel = lastStep->GetTransform();
    EXPECT_EQ(panel.Parent(), &managerObject->GetTransform());
    EXPECT_EQ(panel.GetSiblingIndex(), 1);
    EXPECT_EQ(panel.LocalPosition(), glm::vec3(0.f));
    EXPECT_EQ(lastStep->GetComponent<engine::RectTransform>()->SizeDelta(), glm::vec2(0.f));

    // Completing forgets the cache; a destroyed manager is not answered.
    service->CompleteTutorial(TutorialIndex::FirstGuide);
    EXPECT_EQ(service->CachedSceneName(), "");
    // The manager is gone at once, so the next call has to look for a parent again and finds none.
    engine::Object::DestroyImmediate(managerObject);
    EXPECT_EQ(service->GetDefaultParent(), nullptr);
}

TEST_F(TutorialServiceTest, GameTrackerTakesThePlayersExperienceAndSurvivesSceneLoads) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    ASSERT_NE(saves, nullptr);
    saves->PlayerSaveData->AddExp(7);
    GameTracker* tracker = GameTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    tracker->ResetGameTracker_OnLoadToHome();
    // Despite the field's name, this is the experience of 7 and not a level.
    EXPECT_EQ(tracker->LevelToLoad, 7);
    // No scene is loaded here; belonging to the persistent scene is what the test takes as proof
    // of survival.
    EXPECT_EQ(tracker->GetGameObject().GetScene().Name(), engine::SceneManager::kPersistentSceneName);
}
