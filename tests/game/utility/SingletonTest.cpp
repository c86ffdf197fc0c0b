#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/GameTestWorld.h"
#include "game/utility/MonoSingleton.h"
#include "game/utility/PersistentSingleton.h"
#include "game/utility/Singleton.h"

namespace utility_tests {

class Hub final : public MonoSingleton<Hub> {};
class GameTracker final : public PersistentSingleton<GameTracker> {};
class Finder final : public Singleton<Finder> {};

class SingletonTest : public testing_support::GameTestWorld {
protected:
    SingletonTest() {
        GetEngine().Scenes().RegisterScene("First", [](engine::Scene&) {});
        GetEngine().Scenes().RegisterScene("Second", [](engine::Scene&) {});
        GetEngine().Scenes().LoadScene("First");
    }
    static void Load(const char* scene) { engine::Engine::Current().Scenes().LoadScene(scene); }
};

TEST_F(SingletonTest, MonoSingletonIsTheNewestAndOnlyItsOwnDestructionEmptiesIt) {
    EXPECT_EQ(Hub::Instance(), nullptr) << "nothing is made on demand";
    auto* a = engine::GameObject::Create("A")->AddComponent<Hub>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), b);

    engine::Object::DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(Hub::Instance(), b) << "an older copy going leaves the newer one reachable";

    engine::Object::DestroyImmediate(&b->GetGameObject());
    EXPECT_EQ(Hub::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentSingletonIsMadeOnDemandAndOutlivesSceneLoads) {
    GameTracker* tracker = GameTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetGameObject().Name(), "[PersistentSingleton-GameTracker]");
    EXPECT_EQ(GameTracker::Instance(), tracker);

    Load("Second");
    EXPECT_EQ(GameTracker::Instance(), tracker);
    EXPECT_TRUE(tracker->IsAlive());
}

TEST_F(SingletonTest, PersistentSingletonFindsAPlacedOneAndALaterCopyRemovesItsObject) {
    auto* placed = engine::GameObject::Create("Tracker")->AddComponent<GameTracker>();
    EXPECT_EQ(GameTracker::Instance(), placed);

    Load("Second");
    engine::GameObject* copyObject = engine::GameObject::Create("Tracker copy");
    copyObject->AddComponent<GameTracker>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Tracker copy"), nullptr);
    EXPECT_EQ(GameTracker::Instance(), placed);
}

TEST_F(SingletonTest, SingletonIsMadeOnDemandButNotKeptAcrossScenes) {
    Finder* first = Finder::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "[Singleton-Finder]");

    auto* newer = engine::GameObject::Create("Newer")->AddComponent<Finder>();
    EXPECT_EQ(Finder::Instance(), newer) << "a newer copy takes the slot";
    EXPECT_TRUE(first->IsAlive()) << "duplicates stay";

    Load("Second");
    Finder* again = Finder::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Newer"), nullptr);
    EXPECT_EQ(&again->GetGameObject().GetScene(), &GetEngine().Scenes().GetActiveScene());
}

}  // namespace utility_tests
