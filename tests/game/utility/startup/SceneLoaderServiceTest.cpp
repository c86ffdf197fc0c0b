#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/utility/startup/SceneLoaderConstant.h"
#include "game/utility/startup/SceneLoaderService.h"

namespace {

// The game's four scenes, each an empty builder, with the loading scene open. Frames are 1/8 s so
// that delays and tweens end on exact frames.
class SceneLoaderServiceTest : public testing_support::GameTestWorld {
protected:
    static constexpr double kStep = 0.125;

    SceneLoaderServiceTest() {
        for (const char* name :
             {SceneLoaderConstant::SceneName_Loading, SceneLoaderConstant::SceneName_Home,
              SceneLoaderConstant::SceneName_Game, SceneLoaderConstant::SceneName_InnerLoad}) {
            Scenes().RegisterScene(
                name, [](engine::Scene& scene) { engine::GameObject::Create(scene.Name() + " root"); });
        }
        Scenes().LoadScene(SceneLoaderConstant::SceneName_Loading);
    }

    engine::SceneManager& Scenes() { return GetEngine().Scenes(); }
    std::string Active() { return Scenes().GetActiveScene().Name(); }
    void Frames(int count) { Step(count, kStep); }
    // A bar animation as the loading screen makes it: built paused, for the service to play.
    engine::Tween BarTween(float seconds) {
        return GetEngine().Tweens().Virtual(0.f, 1.f, seconds, [](float) {}).Pause();
    }

    SceneLoaderService loader;
};

TEST_F(SceneLoaderServiceTest, AHeldLoadWaitsForTheDelayTheLoadAndTheBarBeforeTheSceneGoesIn) {
    engine::Tween bar = BarTween(0.5f);
    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Home, 1.f, bar));
    EXPECT_EQ(loader.PreviousScene(), "LoadingScene");
    EXPECT_TRUE(loader.IsLoading());

    // The delay ends in frame 8; the load reaches 0.9 at the end of frame 10.
    Frames(10);
    EXPECT_FALSE(bar.IsPlaying());
    Frames(1);
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_EQ(Active(), "LoadingScene");
    Frames(2);
    EXPECT_EQ(Active(), "LoadingScene");  // loaded, held for the bar
    Frames(1);
    EXPECT_TRUE(bar.IsComplete());
    EXPECT_EQ(Active(), "HomeScene");
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_NE(engine::GameObject::Find("HomeScene root"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("LoadingScene root"), nullptr);
}

TEST_F(SceneLoaderServiceTest, WithoutABarTheSceneGoesInAtNinetyPercentAndAKilledBarLetsItInAtOnce) {
    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Home, 0.f));
    Frames(3);
    EXPECT_EQ(Active(), "LoadingScene");
    Frames(1);
    EXPECT_EQ(Active(), "HomeScene");

    engine::Tween bar = BarTween(10.f);
    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Game, 0.f, bar));
    Frames(6);
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_EQ(Active(), "HomeScene");
    bar.Kill();
    Frames(1);
    EXPECT_EQ(Active(), "Store1Scene");
}

TEST_F(SceneLoaderServiceTest, ASecondLoadDuringALoadIsRefusedInsteadOfRacingIt) {
    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Home, 0.5f));
    Frames(2);
    EXPECT_FALSE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Game, 0.f));
    EXPECT_FALSE(loader.LoadScene_InnerLoad(SceneLoaderConstant::SceneName_Game));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "another scene is still loading"));

    ASSERT_TRUE(RunUntil([&] { return !loader.IsLoading(); }, 100, kStep));
    Frames(20);
    EXPECT_EQ(Active(), "HomeScene");
    EXPECT_EQ(Scenes().SceneCount(), 1u);
    EXPECT_EQ(loader.GetAndClearTargetScene(), "HomeScene");  // the refused calls changed nothing

    // Once the scene is in, the next load is taken.
    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Game, 0.f));
    ASSERT_TRUE(RunUntil([&] { return Active() == "Store1Scene"; }, 100, kStep));
}

TEST_F(SceneLoaderServiceTest, AFailedLoadIsReportedAndTheNextLoadMayStart) {
    std::vector<std::string> failed;
    engine::Tween bar = BarTween(0.5f);
    ASSERT_TRUE(loader.LoadScene_AfterWait("Store2Scene", 0.25f, bar,
                                           [&](const std::string& scene) { failed.push_back(scene); }));
    Frames(1);
    EXPECT_TRUE(failed.empty());
    Frames(1);
    EXPECT_EQ(failed, std::vector<std::string>{"Store2Scene"});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Scene 'Store2Scene' could not be loaded"));
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(Active(), "LoadingScene");

    ASSERT_TRUE(loader.LoadScene_AfterWait(SceneLoaderConstant::SceneName_Home, 0.f));
    ASSERT_TRUE(RunUntil([&] { return Active() == "HomeScene"; }, 100, kStep));
    EXPECT_EQ(failed.size(), 1u);
}

TEST_F(SceneLoaderServiceTest, TheTargetIsHandedOverOnceAndTheInnerAndAdditiveLoadsOpenTheirScenes) {
    EXPECT_EQ(loader.GetAndClearTargetScene(), "");
    ASSERT_TRUE(loader.LoadScene_InnerLoad(SceneLoaderConstant::SceneName_Game));
    EXPECT_EQ(Active(), "InnerLoadingScene");
    EXPECT_EQ(loader.PreviousScene(), "LoadingScene");
    EXPECT_EQ(loader.GetAndClearTargetScene(), "Store1Scene");
    EXPECT_EQ(loader.PreviousScene(), "InnerLoadingScene");
    EXPECT_EQ(loader.GetAndClearTargetScene(), "");

    engine::Task<void> beside = loader.LoadSceneAdditive(SceneLoaderConstant::SceneName_Home);
    ASSERT_TRUE(RunUntil([&] { return beside.IsCompleted(); }, 100, kStep));
    EXPECT_NE(Scenes().GetSceneByName("HomeScene"), nullptr);
    EXPECT_EQ(Active(), "InnerLoadingScene");
    engine::Task<void> none = loader.LoadSceneAdditive("Store2Scene");
    EXPECT_TRUE(none.IsCompletedSuccessfully());
}

TEST_F(SceneLoaderServiceTest, TheShippedServiceListRegistersTheLoader) {
    GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
    RegisterGameServiceTypes();
    Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    SceneLoaderService* service = Vantor::Dravo::Runtime::Service::Get<SceneLoaderService>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->LoadScene_AfterWait(SceneLoaderConstant::SceneName_Home, 0.f));
    ASSERT_TRUE(RunUntil([&] { return Active() == "HomeScene"; }, 100, kStep));
}

}  // namespace
