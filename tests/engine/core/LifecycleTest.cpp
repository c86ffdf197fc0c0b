#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> journal;

template <int Order>
class Recorder : public engine::Component {
public:
    static constexpr int kExecutionOrder = Order;
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { journal.push_back(label_ + ".Awake"); }
    void OnEnable() override { journal.push_back(label_ + ".OnEnable"); }
    void Start() override { journal.push_back(label_ + ".Start"); }
    void Update() override { journal.push_back(label_ + ".Update"); }
    void LateUpdate() override { journal.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
};

using Early = Recorder<-100>;
using Normal = Recorder<0>;
using Late = Recorder<100>;

class LifecycleTest : public testing_support::TestWorld {
protected:
    LifecycleTest() { journal.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddThenStartBeforeFirstUpdate) {
    auto* object = engine::GameObject::Create("A");
    object->AddComponent<Normal>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderHoldsAcrossClassesRegardlessOfCreationOrder) {
    engine::GameObject::Create("L")->AddComponent<Late>("late");
    engine::GameObject::Create("N")->AddComponent<Normal>("normal");
    engine::GameObject::Create("E")->AddComponent<Early>("early");
    journal.clear();

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Start", "normal.Start", "late.Start", "early.Update",
                                                 "normal.Update", "late.Update", "early.LateUpdate",
                                                 "normal.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public engine::Component {
    public:
        void Update() override {
            if (!spawned) {
                spawned = true;
                engine::GameObject::Create("child")->AddComponent<Normal>("added");
            }
        }
        bool spawned = false;
    };
    engine::GameObject::Create("S")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"added.Awake", "added.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"added.Start", "added.Update", "added.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* parent = engine::GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("child", &parent->GetTransform());
    child->AddComponent<Normal>("c");
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
    // Children in order, inactive ones included.
    EXPECT_EQ(parent->GetComponentInChildren<Normal>(true), child->GetComponent<Normal>());
    EXPECT_EQ(parent->GetComponentInChildren<Normal>(false), nullptr);
}

TEST_F(LifecycleTest, BatchLetsABuilderFinishTheTreeBeforeAwake) {
    class NeedsSibling : public engine::Component {
    public:
        void Awake() override { sawSibling = GetComponent<Normal>() != nullptr; }
        bool sawSibling = false;
    };
    NeedsSibling* first;
    {
        engine::ActivationBatch batch;
        auto* object = engine::GameObject::Create("built");
        first = object->AddComponent<NeedsSibling>();
        object->AddComponent<Normal>("second");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_TRUE(first->sawSibling);
    EXPECT_EQ(journal, (std::vector<std::string>{"second.Awake", "second.OnEnable"}));
}

TEST_F(LifecycleTest, BatchRunsCreationStepsInExecutionOrder) {
    {
        engine::ActivationBatch batch;
        auto* object = engine::GameObject::Create("built");
        object->AddComponent<Normal>("normal");
        object->AddComponent<Late>("late");
        engine::GameObject::Create("other")->AddComponent<Early>("early");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Awake", "early.OnEnable", "normal.Awake",
                                                 "normal.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsEmpty) {
    auto* object = engine::GameObject::Create("doomed");
    auto* component = object->AddComponent<Normal>("d");
    engine::Ref<engine::GameObject> objectRef(object);
    engine::Ref<Normal> componentRef(component);
    auto token = component->GetDestroyCancellationToken();
    Step();
    journal.clear();

    engine::Object::Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_FALSE(token.IsCancellationRequested());
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_TRUE(token.IsCancellationRequested());
    // It still updated during the frame of the request, then went.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* object = engine::GameObject::Create("later");
    engine::Ref<engine::GameObject> ref(object);
    engine::Object::Destroy(object, 0.5f);
    Step(20, 0.02);
    EXPECT_TRUE(ref);
    Step(6, 0.02);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateTakesChildrenAndSingleComponents) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", &parent->GetTransform());
    auto* kept = parent->AddComponent<Normal>("kept");
    auto* removed = parent->AddComponent<Late>("removed");
    engine::Ref<engine::GameObject> childRef(child);

    engine::Object::DestroyImmediate(removed);
    EXPECT_EQ(parent->GetComponent<Late>(), nullptr);
    EXPECT_EQ(parent->GetComponent<Normal>(), kept);

    engine::Object::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
    auto* object = engine::GameObject::Create("o");
    auto* a = object->AddComponent<Normal>("a");
    object->AddComponent<Late>("b");
    Step();
    a->SetEnabled(false);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    class Broken : public engine::Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::GameObject::Create("broken")->AddComponent<Broken>();
    engine::GameObject::Create("fine")->AddComponent<Late>("fine");
    Step();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "fine.Update"), journal.end());
}

namespace {

// Takes its whole object down from inside its own creation step.
class SelfDestroyingOnAwake : public engine::Component {
public:
    void Awake() override { DestroyImmediate(&GetGameObject()); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeThatDestroysItsObjectAtOnceLeavesNothingDangling) {
    auto* direct = engine::GameObject::Create("Direct");
    const engine::Ref<engine::GameObject> directRef(direct);
    EXPECT_EQ(direct->AddComponent<SelfDestroyingOnAwake>(), nullptr);
    EXPECT_FALSE(directRef);

    // The same from an activation: the object's other components are not touched afterwards.
    auto* inactive = engine::GameObject::Create("Inactive");
    const engine::Ref<engine::GameObject> inactiveRef(inactive);
    inactive->SetActive(false);
    inactive->AddComponent<SelfDestroyingOnAwake>();
    inactive->AddComponent<Normal>("after");
    inactive->SetActive(true);
    EXPECT_FALSE(inactiveRef);
    EXPECT_TRUE(journal.empty());
    Step();
}
