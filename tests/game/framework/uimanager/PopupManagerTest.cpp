#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/uimanager/PopupFixture.h"
#include "game/framework/uimanager/locations/CatalogLocation.h"
#include "game/framework/uimanager/locations/ResourceLocationGenerated.h"

namespace {

using namespace popup_fixture;
using Names = std::vector<std::string>;

class PopupManagerTest : public PopupWorld {
protected:
    PopupManagerTest() {
        RegisterScreen("Popups/A", 10, {2});
        RegisterScreen("Popups/B", 3);
        RegisterScreen("Popups/C", 0);
    }

    ui::IPopup* Top() {
        ui::IPopup* top = nullptr;
        manager->TryPeek(top);
        return top;
    }

    std::shared_ptr<Handle> a = HandleFor("Popups/A");
    std::shared_ptr<Handle> b = HandleFor("Popups/B");
    std::shared_ptr<Handle> c = HandleFor("Popups/C");
};

TEST_F(PopupManagerTest, EveryPushRelayersTheOpenPopupsFromTheBottomUp) {
    TestPopup& popupA = *a->Popup();
    TestPopup& popupB = *b->Popup();
    TestPopup& popupC = *c->Popup();
    ui::Transition<>::Show(popupA);
    EXPECT_EQ(SortingOrderOf(popupA), 5);
    // The extra canvas keeps its offset from the base order.
    EXPECT_EQ(
        popupA.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(), 7);
    ui::Transition<>::Show(popupB);
    ui::Transition<>::Show(popupC);
    EXPECT_EQ(SortingOrderOf(popupB), 20);
    EXPECT_EQ(SortingOrderOf(popupC), 28);
    EXPECT_TRUE(popupC.GetGameObject().ActiveSelf());
    EXPECT_EQ(StackNames(*manager), (Names{"Popups/A", "Popups/B", "Popups/C"}));

    // Hiding relayers nothing; the next push closes the gap.
    ui::Transition<>::Hide(popupB);
    EXPECT_EQ(SortingOrderOf(popupC), 28);
    ui::Transition<>::Show(popupB);
    EXPECT_EQ(SortingOrderOf(popupA), 5);
    EXPECT_EQ(SortingOrderOf(popupC), 20);
    EXPECT_EQ(SortingOrderOf(popupB), 25);
}

TEST_F(PopupManagerTest, HideTakesAPopupOutWhereverItStands) {
    TestPopup& popupA = *a->Popup();
    TestPopup& popupB = *b->Popup();
    TestPopup& popupC = *c->Popup();
    for (TestPopup* popup : {&popupA, &popupB, &popupC}) {
        ui::Transition<>::Show(*popup);
    }
    ui::Transition<>::Hide(popupB);
    EXPECT_FALSE(popupB.GetGameObject().ActiveSelf());
    EXPECT_EQ(StackNames(*manager), (Names{"Popups/A", "Popups/C"}));
    EXPECT_EQ(Top(), &popupC);
    ui::Transition<>::Hide(popupC);
    EXPECT_EQ(Top(), &popupA);

    // Not on the stack: the stack stays, the object is still deactivated.
    popupB.GetGameObject().SetActive(true);
    ui::Transition<>::Hide(popupB);
    EXPECT_FALSE(popupB.GetGameObject().ActiveSelf());
    EXPECT_EQ(StackNames(*manager), Names{"Popups/A"});

    // Shown again while open, it stands twice and takes the upper order; one hide removes the upper
    // one and leaves the lower one on the stack, hidden.
    ui::Transition<>::Show(popupC);
    ui::Transition<>::Show(popupA);
    EXPECT_EQ(StackNames(*manager), (Names{"Popups/A", "Popups/C", "Popups/A"}));
    EXPECT_EQ(SortingOrderOf(popupA), 25);
    ui::Transition<>::Hide(popupA);
    EXPECT_EQ(manager->ToList(), (std::vector<ui::IPopup*>{&popupC, &popupA}));
    EXPECT_FALSE(popupA.GetGameObject().ActiveSelf());

    ui::IPopup* popped = nullptr;
    ASSERT_TRUE(manager->TryPop(popped));
    EXPECT_EQ(popped, &popupC);
    ASSERT_TRUE(manager->TryPop(popped));
    EXPECT_FALSE(manager->TryPop(popped));
    EXPECT_FALSE(manager->TryPeek(popped));
    EXPECT_EQ(popped, nullptr);
}

TEST_F(PopupManagerTest, AHandleCreatesItsPopupOnceHiddenUnderTheManager) {
    EXPECT_EQ(a->key, "Vantor.UIManager.Runtime.Locations.ResourceLocation.Popups/A");
    TestPopup* popup = a->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(a->Popup(), popup);
    EXPECT_EQ(a->GetPopup(), popup);
    EXPECT_EQ(popup->GetTransform().Parent(), &manager->GetTransform());
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->awoken);
    EXPECT_EQ(popup->initialized, 1);
    EXPECT_EQ(Top(), nullptr);

    // A catalogue location of the same key is another registry entry.
    GetEngine().Assets().RegisterPrefab(
        "Popups/A", [](engine::Transform* parent) { return BuildScreen("Catalogue A", parent, 0); });
    ui::PopupIdentity<TestPopup> fromCatalog(std::make_shared<ui::Locations::CatalogLocation>("Popups/A"));
    EXPECT_EQ(fromCatalog.key, "Vantor.UIManager.Runtime.Locations.CatalogLocation.Popups/A");
    EXPECT_EQ(fromCatalog.Popup()->GetGameObject().Name(), "Catalogue A");

    ui::PopupIdentity<OtherPopup> otherType(std::make_shared<ui::Locations::ResourceLocation>("Popups/A"));
    EXPECT_THROW(otherType.Popup(), framework::InvalidConversionError);
}

TEST_F(PopupManagerTest, AMissingTemplateRegistersNothingAndIsTriedAgain) {
    const auto later = HandleFor("Popups/Later");
    EXPECT_THROW(later->Popup(), std::runtime_error);
    EXPECT_EQ(manager->popups.count(later->key), 0u);

    // A template without the handle's popup type leaves no stray object behind.
    ui::PopupIdentity<OtherPopup> wrong(std::make_shared<ui::Locations::ResourceLocation>("Popups/B"));
    EXPECT_THROW(wrong.Popup(), std::runtime_error);
    EXPECT_EQ(manager->GetTransform().ChildCount(), 0u);

    RegisterScreen("Popups/Later", 1);
    EXPECT_NE(later->Popup(), nullptr);
}

TEST_F(PopupManagerTest, WithoutAManagerNothingCanBeShown) {
    engine::Object::DestroyImmediate(&manager->GetGameObject());
    EXPECT_EQ(ui::PopupManager::Instance(), nullptr);
    EXPECT_THROW(a->Popup(), std::logic_error);
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<TestPopup>();
    EXPECT_THROW(ui::Transition<>::Show(*loose), std::logic_error);
}

TEST_F(PopupManagerTest, TheNewScenesManagerServesTheHandlesAfterASceneChange) {
    auto& scenes = GetEngine().Scenes();
    for (const char* name : {"HomeScene", "StoreScene"}) {
        scenes.RegisterScene(name, [](engine::Scene&) {
            engine::GameObject::Create("[Popups]")->AddComponent<ui::PopupManager>();
        });
    }
    ASSERT_TRUE(scenes.LoadScene("HomeScene"));
    ui::PopupManager* home = ui::PopupManager::Instance();
    ASSERT_NE(home, nullptr);
    const engine::Ref<TestPopup> first(a->Popup());
    ui::Transition<>::Show(*first);
    Step();

    ASSERT_TRUE(scenes.LoadScene("StoreScene"));
    ui::PopupManager* store = ui::PopupManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(&store->GetGameObject().GetScene(), &scenes.GetActiveScene());
    EXPECT_FALSE(first);
    TestPopup* second = a->Popup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTransform().Parent(), &store->GetTransform());
    EXPECT_EQ(second->initialized, 1);
    ui::IPopup* top = nullptr;
    EXPECT_FALSE(store->TryPeek(top));
    ui::Transition<>::Show(*second);
    EXPECT_EQ(SortingOrderOf(*second), 5);
}

// Screens placed under the manager in the scene itself.
TEST_F(PopupManagerTest, AManagerStacksAndRegistersTheScreensItStartsWith) {
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Placed", [](engine::Scene&) {
        auto* root = engine::GameObject::Create("[Popups]");
        auto& parent = root->GetTransform();
        auto* open = BuildScreen("Open", &parent, 4);
        open->AddComponent<ui::Locations::ResourceLocationGenerated>()->key = "Popups/A";
        auto* closed = BuildScreen("Closed", &parent, 0);
        closed->AddComponent<ui::Locations::ResourceLocationGenerated>()->key = "Popups/B";
        closed->SetActive(false);
        BuildScreen("Also open", &parent, 0);
        root->AddComponent<ui::PopupManager>();
    });
    ASSERT_TRUE(scenes.LoadScene("Placed"));
    manager = ui::PopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(StackNames(*manager), (Names{"Open", "Also open"}));
    EXPECT_EQ(a->Popup()->GetGameObject().Name(), "Open");
    EXPECT_EQ(b->Popup()->GetGameObject().Name(), "Closed");
    EXPECT_EQ(manager->popups.size(), 2u);
    Step();
    EXPECT_EQ(SortingOrderOf(*a->Popup()), 5);
    EXPECT_EQ(SortingOrderOf(ui::ComponentOf(*manager->ToList().front())), 14);

    // Two screens of one key: the registry refuses the second.
    auto* twice = engine::GameObject::Create("Twice");
    for (int i = 0; i < 2; ++i) {
        BuildScreen("Copy", &twice->GetTransform(), 0)
            ->AddComponent<ui::Locations::ResourceLocationGenerated>()
            ->key = "Popups/C";
    }
    twice->AddComponent<ui::PopupManager>();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error,
                                "An item with the same key has already been added. Key: "
                                "Vantor.UIManager.Runtime.Locations.ResourceLocation.Popups/C"));
}

}  // namespace
