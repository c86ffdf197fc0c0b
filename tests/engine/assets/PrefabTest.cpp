#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> journal;

// Says in Awake what of its tree it can already see, and where it stands when enabled.
class Probe : public engine::Component {
public:
    void Awake() override {
        journal.push_back(GetGameObject().Name() +
                          ".Awake children=" + std::to_string(GetTransform().ChildCount()));
    }
    void OnEnable() override { enabledAt = GetTransform().Position(); }
    glm::vec3 enabledAt{-1.f};
};

engine::GameObject* BuildShelf(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Shelf", parent);
    root->AddComponent<Probe>();
    root->GetTransform().SetLocalPosition({0.f, 1.f, 0.f});
    for (const char* name : {"Slot0", "Slot1"}) {
        engine::GameObject::Create(name, &root->GetTransform())->AddComponent<Probe>();
    }
    journal.push_back("built");
    return root;
}

class PrefabTest : public testing_support::TestWorld {
protected:
    PrefabTest() {
        journal.clear();
        Catalog().RegisterPrefab("Shelf", BuildShelf);
    }
    engine::AssetCatalog& Catalog() { return GetEngine().Assets(); }
};

TEST_F(PrefabTest, WholeTreeExistsBeforeAnyAwake) {
    engine::GameObject* shelf = Catalog().Instantiate("Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "Shelf.Awake children=2", "Slot0.Awake children=0",
                                                 "Slot1.Awake children=0"}));
    EXPECT_EQ(Catalog().GetPrefab("Shelf").Key(), "Shelf");
}

TEST_F(PrefabTest, PlacementUnderAParentAndAtAWorldPose) {
    auto* room = engine::GameObject::Create("Room");
    room->GetTransform().SetPosition({10.f, 0.f, 0.f});

    engine::GameObject* local = Catalog().Instantiate("Shelf", &room->GetTransform());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetTransform().Parent(), &room->GetTransform());
    EXPECT_EQ(local->GetComponent<Probe>()->enabledAt, glm::vec3(10.f, 1.f, 0.f));

    const glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    engine::GameObject* posed =
        Catalog().Instantiate("Shelf", {3.f, 0.f, 4.f}, turned, &room->GetTransform());
    ASSERT_NE(posed, nullptr);
    EXPECT_EQ(posed->GetTransform().Parent(), &room->GetTransform());
    // OnEnable already sees the world pose asked for.
    const glm::vec3 seen = posed->GetComponent<Probe>()->enabledAt;
    EXPECT_NEAR(glm::distance(seen, glm::vec3(3.f, 0.f, 4.f)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(posed->GetTransform().LocalPosition(), glm::vec3(-7.f, 0.f, 4.f)), 0.f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(posed->GetTransform().Rotation(), turned)), 1.f, 1e-5f);
}

TEST_F(PrefabTest, BuilderIgnoringItsParentIsStillPlacedUnderIt) {
    engine::Prefab loose("Loose", [](engine::Transform*) { return engine::GameObject::Create("Loose"); });
    auto* parent = engine::GameObject::Create("Parent");
    engine::GameObject* instance = loose.Instantiate(&parent->GetTransform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetTransform().Parent(), &parent->GetTransform());
}

TEST_F(PrefabTest, UnknownKeysAndEmptyBuildsFailWithTheLogLine) {
    Catalog().RegisterPrefab("Nothing", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    for (const std::string key : {"Unknown", "Nothing"}) {
        SCOPED_TRACE(key);
        Logs().Clear();
        EXPECT_EQ(Catalog().Instantiate(key), nullptr);
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: " + key));
    }
    EXPECT_FALSE(Catalog().GetPrefab("Unknown"));
}

TEST_F(PrefabTest, AsyncInstantiationCompletesLaterOrFails) {
    auto* room = engine::GameObject::Create("Room");
    auto placed = Catalog().InstantiateAsync("Shelf", &room->GetTransform());
    auto unknown = Catalog().InstantiateAsync("Unknown");
    EXPECT_EQ(room->GetTransform().ChildCount(), 0u);

    auto* doomed = engine::GameObject::Create("Doomed");
    auto orphaned = Catalog().InstantiateAsync("Shelf", &doomed->GetTransform());
    engine::Object::Destroy(doomed);
    Step();

    ASSERT_TRUE(placed->IsDone());
    ASSERT_TRUE(placed->Succeeded());
    EXPECT_EQ(placed->Result()->GetTransform().Parent(), &room->GetTransform());
    for (const auto& failed : {unknown, orphaned}) {
        EXPECT_TRUE(failed->IsDone());
        EXPECT_FALSE(failed->Succeeded());
        EXPECT_FALSE(failed->Result());
    }
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: Unknown"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: Shelf"));
    EXPECT_EQ(engine::GameObject::Find("Shelf"), placed->Result().Get());  // none made for the orphan

    engine::Ref<engine::GameObject> instance = placed->Result();
    Catalog().ReleaseInstance(instance.Get());
    EXPECT_TRUE(instance);  // deferred to the end of the frame
    Step();
    EXPECT_FALSE(instance);
}

TEST_F(PrefabTest, ResourcesHavePathsApartFromCatalogKeys) {
    engine::Resources::Register("Popups/ShelfPopup", BuildShelf);
    EXPECT_EQ(engine::Resources::Load("Popups/ShelfPopup").Key(), "Popups/ShelfPopup");
    EXPECT_FALSE(engine::Resources::Load("Shelf"));
    EXPECT_FALSE(Catalog().GetPrefab("Popups/ShelfPopup"));

    auto* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* popup = engine::Resources::Instantiate("Popups/ShelfPopup", &canvas->GetTransform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_EQ(journal.front(), "built");

    EXPECT_EQ(engine::Resources::Instantiate("Popups/Missing"), nullptr);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: Popups/Missing"));
}

}  // namespace
