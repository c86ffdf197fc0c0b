#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameTestWorld.h"
#include "game/content/ControlPanelPrefab.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/PopupsPrefab.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/DecorFloor.h"
#include "game/data/tables/DecorInWall.h"
#include "game/framework/services/Service.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/startup/GameInitialize.h"
#include "game/world/clock/GameClock.h"

namespace {

// The store scene on the shipped services and tables, its clock restored from a stored time.
class Store1DayTest : public testing_support::GameTestWorld {
protected:
    Store1DayTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }
    ~Store1DayTest() override { engine::LayerMask::ResetLayerNames(); }

    void Load(int hour, int minute, bool open) {
        auto& record = *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->GameClockSaveData;
        record.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * hour +
                                             engine::TimeSpan::TicksPerMinute * minute));
        record.SetStoreOpenState(open);
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }

    static engine::Transform& Find(const char* name) {
        return engine::GameObject::Find(name)->GetTransform();
    }
};

TEST_F(Store1DayTest, TheDecorationShowsTheTablesDefaultsAndTheSignTheStoreName) {
    Load(9, 0, false);
    ASSERT_NE(GameClock::Instance(), nullptr);
    const std::string floor = Database::Get<DecorFloor>()->GetRowByID(0)->Path;
    const std::string wall = Database::Get<DecorInWall>()->GetRowByID(0)->Path;
    EXPECT_EQ(Find("FL_A").GetGameObject().GetComponent<engine::SpriteRenderer>()->Sprite(), floor);
    EXPECT_EQ(Find("FL_B").GetGameObject().GetComponent<engine::SpriteRenderer>()->Sprite(), floor);
    EXPECT_EQ(Find("IW_West").GetGameObject().GetComponent<engine::SpriteRenderer>()->Sprite(), wall);
    // Banner row 0 sits at offset (0, 0.75) of its atlas, keeping the material's tiling.
    const glm::vec4 st = Find("StoreSignFace")
                             .Find("Banner")
                             ->GetGameObject()
                             .GetComponent<engine::MeshRenderer>()
                             ->PropertyBlock()
                             .GetVector(engine::shader_property::kMainTexST);
    EXPECT_EQ(st, glm::vec4(1.f, 0.25f, 0.f, 0.75f));
    const std::string name =
        Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->StoreName();
    EXPECT_EQ(Find("StoreSignFace")
                  .Find("NameText")
                  ->GetGameObject()
                  .GetComponent<engine::MeshRenderer>()
                  ->PropertyBlock()
                  .GetTexture(engine::shader_property::kMainTex),
              "label:" + name + ":1B3A57");
}

TEST_F(Store1DayTest, TheTrainRunsFromItsStartToItsEndAtHalfPastFour) {
    Load(16, 26, true);  // ticks at once to 16:28
    engine::Transform& train = *Find("Railway").Find("Train");
    EXPECT_FLOAT_EQ(train.LocalPosition().x, -75.f);
    Step(4, 0.25);  // 16:30
    ASSERT_EQ(GameClock::Instance()->GameTime().Minute(), 30);
    Step(4 * 7, 0.25);
    EXPECT_GT(train.LocalPosition().x, -75.f);
    EXPECT_LT(train.LocalPosition().x, 95.f);
    Step(4 * 9, 0.25);
    EXPECT_FLOAT_EQ(train.LocalPosition().x, 95.f);
}

TEST_F(Store1DayTest, ALevelGainedInTheStoreOpensTheLevelUpScreenOverTheHud) {
    GameInitialize::InitializePopUpTransitionSettings();
    Load(9, 0, false);
    Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->AddExp(5);
    Step(90);
    engine::Component* top = nullptr;
    ASSERT_TRUE(PopUpUtility::GetPopUpAtTop(top));
    auto* screen = dynamic_cast<LevelUpPopUp*>(top);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTransform().Parent()->GetGameObject().Name(), PopupsNames::Root);
    EXPECT_EQ(screen->levelText->GetText(), "2");
    // Above the action buttons, below the toasts.
    const int order = screen->GetComponent<engine::Canvas>()->SortingOrder();
    EXPECT_EQ(order, 5);
    EXPECT_LT(
        engine::GameObject::Find(ControlPanelNames::Canvas)->GetComponent<engine::Canvas>()->SortingOrder(),
        order);
}

}  // namespace
