#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> destroyed;

class Named : public engine::Component {
public:
    void OnDestroy() override { destroyed.push_back(GetGameObject().Name()); }
};

class SceneManagerTest : public testing_support::TestWorld {
protected:
    SceneManagerTest() {
        destroyed.clear();
        Scenes().RegisterScene("First", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("first-root");
            root->AddComponent<Named>();
            engine::GameObject::Create("first-child", &root->GetTransform())->AddComponent<Named>();
            engine::GameObject::Create("first-second-root")->AddComponent<Named>();
        });
        Scenes().RegisterScene("Second", [](engine::Scene&) { engine::GameObject::Create("second-root"); });
    }
    engine::SceneManager& Scenes() { return GetEngine().Scenes(); }
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadDestroysOldSceneInOrderBeforeBuildingNew) {
    ASSERT_TRUE(Scenes().LoadScene("First"));
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "First");
    Scenes().AddSceneLoadedListener([](engine::Scene& scene) {
        // The builder has run, and nothing of the old scene is left.
        EXPECT_EQ(scene.RootCount(), 1u);
        EXPECT_EQ(engine::GameObject::Find("first-root"), nullptr);
    });
    ASSERT_TRUE(Scenes().LoadScene("Second"));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first-root", "first-child", "first-second-root"}));
    EXPECT_NE(engine::GameObject::Find("second-root"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedNotLoaded) {
    EXPECT_FALSE(Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Scenes().LoadScene("First");
    auto operation = Scenes().LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });

    Step(10);
    EXPECT_EQ(operation->Progress(), 0.9f);  // exactly, as waits compare it with >=
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "First");

    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->Progress(), 1.f);
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "Second");
}

TEST_F(SceneManagerTest, AnAbandonedHeldLoadNeverGoesInAndNoLongerHoldsBackLaterLoads) {
    Scenes().LoadScene("First");
    auto held = Scenes().LoadSceneAsync("Second");
    held->SetAllowSceneActivation(false);
    auto later = Scenes().LoadSceneAsync("First", engine::LoadSceneMode::Additive);
    Step(10);
    EXPECT_FALSE(later->IsDone());  // queued behind the held one

    EXPECT_TRUE(Scenes().AbandonLoad(held));
    EXPECT_FALSE(Scenes().AbandonLoad(held));
    held->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(later->IsDone());
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(engine::GameObject::Find("second-root"), nullptr);
    EXPECT_FALSE(Scenes().AbandonLoad(later));
    EXPECT_FALSE(Scenes().AbandonLoad(nullptr));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsActiveSceneAndPersistentObjectsSurvive) {
    Scenes().LoadScene("First");
    auto* keeper = engine::GameObject::Create("keeper");
    auto* keeperChild = engine::GameObject::Create("keeper-child", &keeper->GetTransform());
    engine::Object::DontDestroyOnLoad(keeperChild);
    engine::Ref<engine::GameObject> keeperRef(keeper);

    Scenes().LoadScene("Second", engine::LoadSceneMode::Additive);
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "First");
    EXPECT_NE(engine::GameObject::Find("second-root"), nullptr);

    Scenes().LoadScene("Second");
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(keeper->GetScene().Name(), engine::SceneManager::kPersistentSceneName);
    EXPECT_EQ(&keeperChild->GetScene(), &keeper->GetScene());
}

TEST_F(SceneManagerTest, LoadRequestedDuringFrameWaitsForEndOfFrame) {
    class Loader : public engine::Component {
    public:
        void Update() override {
            engine::Engine::Current().Scenes().LoadScene("Second");
            stillHere = engine::GameObject::Find("first-root") != nullptr;
        }
        bool stillHere = false;
    };
    Scenes().LoadScene("First");
    auto* loader = engine::GameObject::Create("loader")->AddComponent<Loader>();
    engine::Ref<Loader> ref(loader);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "Second");
}
