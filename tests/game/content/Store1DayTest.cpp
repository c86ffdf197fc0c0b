/*
 * Runs the store scene on the real services and tables and checks what a player would see and
 * hear: decoration, sign, train, level-up screen, shop cameras, door greeting, cat and bin. The
 * fixture prepares assets and services, and each test then calls Load, which writes a time of day
 * into the save record before the scene is built, because the clock takes its start from there.
 * From then on a test acts through message events, direct calls or moved objects, and advances
 * frames with Step so that the scene can react. Results are read back from components, from the
 * recorded sounds and from the camera that the brain has active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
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
#include "game/data/tables/DecorCeil.h"
#include "game/data/tables/DecorFloor.h"
#include "game/data/tables/DecorInWall.h"
#include "game/framework/messages/Message.h"
#include "game/framework/services/Service.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/startup/GameInitialize.h"
#include "game/world/GameLayers.h"
#include "game/world/clock/GameClock.h"
#include "game/world/decoration/DecorCameraShowcase.h"
#include "game/world/decoration/IMemeCatActivate.h"
#include "game/world/decoration/IOnSelectDecorCellView.h"
#include "game/world/decoration/TrashBin.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CustomCharacterCamera.h"

namespace {

// The store scene on the shipped services and tables, its clock restored from a stored time.
class Store1DayTest : public testing_support::GameTestWorld {
protected:
    // The service types are registered before OnAfterAssembliesLoaded runs, and both come before
    // Load, which fetches the save service at once. No scene is loaded here, so a test can still
    // do its own setup first.
    Store1DayTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        GetEngine().Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }
    // Layer names are reset through a static call, not through this fixture's engine, so names set
    // for one test must be cleared here or they would still stand in the next.
    ~Store1DayTest() override { engine::LayerMask::ResetLayerNames(); }

    // The save record has to be filled before LoadScene, since the scene's clock is restored from
    // it. The time is a plain tick count from hour and minute: 16 and 26 give 16 hours' plus 26
    // minutes' worth of ticks, with no date part. The closing Step runs a first frame, so the
    // clock may already have moved on when Load returns.
    void Load(int hour, int minute, bool open) {
        auto& record = *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->GameClockSaveData;
        record.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * hour +
                                             engine::TimeSpan::TicksPerMinute * minute));
        record.SetStoreOpenState(open);
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }

    // The object must exist, as the lookup result is dereferenced at once.
    static engine::Transform& Find(const char* name) {
        return engine::GameObject::Find(name)->GetTransform();
    }

    // How often the sound of that name has started.
    long Played(const std::string& sound) {
        // The count is a running total over all recorded plays, so a test that expects a second
        // sound compares with 2, not with 1.
        const auto& plays = GetEngine().Audio().Recorder()->Plays();
        return std::count_if(plays.begin(), plays.end(), [&](const auto& play) { return play.key == sound; });
    }

    // Asks the brain on the main camera, not the virtual cameras themselves. The brain makes its
    // choice while frames run, so a test steps between changing a camera and calling this.
    static engine::VirtualCamera* Shown() {
        return engine::Camera::Main()
            ->GetGameObject()
            .GetComponent<engine::CameraBrain>()
            ->ActiveVirtualCamera();
    }
};

TEST_F(Store1DayTest, TheDecorationShowsTheTablesDefaultsAndTheSignTheStoreName) {
    Load(9, 0, false);
    ASSERT_NE(GameClock::Instance(), nullptr);
    // The expected paths are read from row 0 of the tables instead of being written out, so a
    // changed default in the data does not break the test.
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
    // The first two numbers are the tiling and the last two the offset: a strip a quarter of the
    // height that starts at 0.75 ends exactly at 1.
    EXPECT_EQ(st, glm::vec4(1.f, 0.25f, 0.f, 0.75f));
    const std::string name =
        Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->StoreName();
    // The texture is compared by its key, which contains the store name. Building the expected key
    // from the saved name ties the sign to the save data and not to a fixed text.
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
    // At 16:28 the train still waits at its start.
    EXPECT_FLOAT_EQ(train.LocalPosition().x, -75.f);
    // Four frames of 0.25 s are one second of play, which takes the clock from 16:28 to 16:30. The
    // assertion that follows stops the test if the clock runs at another pace, as the positions
    // below would then mean nothing.
    Step(4, 0.25);  // 16:30
    ASSERT_EQ(GameClock::Instance()->GameTime().Minute(), 30);
    // Seven seconds after departure the train must be strictly between its two ends, so a jump
    // straight to the end would fail here.
    Step(4 * 7, 0.25);
    EXPECT_GT(train.LocalPosition().x, -75.f);
    EXPECT_LT(train.LocalPosition().x, 95.f);
    // Nine more seconds make sixteen since departure. The run of 170 units, from -75 to 95, is
    // over by then and the train rests exactly on its end.
    Step(4 * 9, 0.25);
    EXPECT_FLOAT_EQ(train.LocalPosition().x, 95.f);
}

TEST_F(Store1DayTest, ALevelGainedInTheStoreOpensTheLevelUpScreenOverTheHud) {
    // The fixture does not set up the pop-up transitions, so this test does it itself, before the
    // scene loads.
    GameInitialize::InitializePopUpTransitionSettings();
    Load(9, 0, false);
    // Five points are enough to go from level 1 to level 2, which the text on the screen confirms
    // below.
    Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->AddExp(5);
    Step(90);
    engine::Component* top = nullptr;
    ASSERT_TRUE(PopUpUtility::GetPopUpAtTop(top));
    // The lookup yields a plain component, so the cast also checks the kind: it gives null if some
    // other pop-up is on top.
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

TEST_F(Store1DayTest, ThePreviewCameraOfTheOpenedSectionTakesOverAfterTheFadeAndHandsTheViewBack) {
    Load(9, 0, false);
    auto* showcase = engine::GameObject::FindObjectOfType<DecorCameraShowcase>();
    ASSERT_NE(showcase, nullptr);
    // The indices 0 to 4 used below rely on this count.
    ASSERT_EQ(showcase->allCameras.size(), 5u);
    CustomCharacterCamera& rig = *CustomCharacterCamera::Instance();
    engine::VirtualCamera* player = rig.defaultCam.Get();
    ASSERT_EQ(Shown(), player);
    // Sends the choice over the message bus, as the scene's listeners expect it, and not to the
    // showcase directly. The inner lambda copies the section, so it does not depend on the outer
    // call's variable.
    auto select = [](DecorTypeEnum cam) {
        Fennick::Soft::Message::Use<std::string>()
            .Event(IOnSelectDecorCameraShowcase::OnSelectDecorCamEvent)
            .Execute<IOnSelectDecorCameraShowcase>(
                [cam](IOnSelectDecorCameraShowcase& listener) { listener.OnSelectDecorCameraShowcase(cam); });
    };

    // The ceiling section opens, then the floor section before the ceiling's switch: only the
    // floor's camera is ever shown.
    select(DecorTypeEnum::Ceiling);
    // Five frames of 0.02 s are 0.1 s, too short for the switch to happen, so the player's camera
    // must still be shown.
    Step(5, 0.02);
    EXPECT_EQ(Shown(), player);
    select(DecorTypeEnum::Floor);
    // Now 0.2 s have passed since the ceiling was chosen but only 0.1 s since the floor was. A
    // ceiling switch still pending would show at this point.
    Step(5, 0.02);
    EXPECT_EQ(Shown(), player) << "the ceiling's switch was dropped";
    // The floor's own wait reaches 0.2 s here, and its camera takes over.
    Step(5, 0.02);
    engine::VirtualCamera* floor = showcase->allCameras[3]->preSetUpCam.Get();
    EXPECT_EQ(Shown(), floor);
    EXPECT_TRUE(rig.IsFixedCam());
    // The four sections that are not open keep priority 1, including the ceiling that was chosen
    // first.
    for (int i : {0, 1, 2, 4}) {
        EXPECT_EQ(showcase->allCameras[static_cast<std::size_t>(i)]->preSetUpCam->Priority(), 1) << i;
    }
    // Its forward ray meets the floor.
    const engine::Transform& pose = floor->GetTransform();
    // The y part of a unit direction is the sine of its pitch, so below -0.5 means looking down by
    // more than 30 degrees.
    EXPECT_LT(pose.Forward().y, -0.5f);

    // The shop hides: the player's own camera is shown again and takes input.
    CustomCharacterCamera::OnDisableFixedCam();
    // One frame is needed for the brain to pick the player's camera again.
    Step();
    EXPECT_EQ(Shown(), player);
    EXPECT_FALSE(rig.IsFixedCam());
}

TEST_F(Store1DayTest, TheDoorGreetsWhoeverComesInFromTheStreetButNotWhoeverLeaves) {
    Load(9, 0, false);
    // Builds a body on the given layer, starting in the street at z -2.5. The capsule's centre is
    // raised by 0.9 so that it stands on the ground instead of being half sunk into it. The body
    // is kinematic because the test sets its position itself, and gravity or contacts must not
    // push it off the line.
    auto walker = [](const char* name, int layer) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition({16.f, 0.f, -2.5f});
        object->AddComponent<engine::CapsuleCollider>()->SetCenter({0.f, 0.9f, 0.f});
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return &object->GetTransform();
    };
    // Covers the way in 50 frames of 0.02 s. From z -2.5 to 2.5 that is 0.1 m a frame, small
    // enough that the body passes through the doorway and does not jump over it. Each position is
    // mixed from the fixed start, so the steps are even and the last one lands exactly on the
    // target.
    auto walk = [this](engine::Transform& who, float toZ) {
        const glm::vec3 start = who.Position();
        for (int i = 1; i <= 50; ++i) {
            who.SetPosition(glm::mix(start, glm::vec3(start.x, 0.f, toZ), static_cast<float>(i) / 50.f));
            Step(1, 0.02);
        }
    };
    engine::Transform& customer = *walker("Customer", GameLayers::NPC);
    walk(customer, 2.5f);
    EXPECT_EQ(Played("welcome_guest"), 1);
    // The same line in reverse: the total must stay at 1, so the door has to tell the direction
    // and not just the contact.
    walk(customer, -2.5f);
    EXPECT_EQ(Played("welcome_guest"), 1) << "leaving is quiet";

    // Someone on a layer the door does not watch (a hired cashier's body) walks in unnoticed.
    engine::Transform& cashier = *walker("Cashier", GameLayers::Interactable);
    walk(cashier, 2.5f);
    EXPECT_EQ(Played("welcome_guest"), 1);
}

TEST_F(Store1DayTest, TheCatPlaysItsMemeOnceForWrongAmountsInARowAndAgainWhenItHasSatDown) {
    Load(9, 0, false);
    // Stands in for a wrong amount at the till by sending the event that the cat listens to.
    auto wrongAmount = [] {
        Fennick::Soft::Message::Use<std::string>()
            .Event(IMemeCatActivate::MemeCat)
            .Execute<IMemeCatActivate>([](IMemeCatActivate& cat) { cat.Activate(); });
    };
    auto* animator = engine::GameObject::Find("MemeCat")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    wrongAmount();
    Step(10, 0.05);
    // The second mistake comes 0.5 s after the first, while the meme is still playing. It must not
    // start the sound again.
    wrongAmount();
    EXPECT_EQ(Played("cat_meme"), 1);
    EXPECT_EQ(animator->CurrentStateName(), "Meme");
    EXPECT_GT(Find("MemeCat").Find("Body")->LocalPosition().y, 0.15f) << "it hops";

    // Another 1.5 s, two seconds after the first mistake, and the cat is back at rest.
    Step(30, 0.05);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // No frame runs between this and the count, so the sound has to start within the call itself.
    wrongAmount();
    EXPECT_EQ(Played("cat_meme"), 2);
}

TEST_F(Store1DayTest, TheBinIsAimedAtTakesWhatIsThrownToItsTargetAndShakesItsModelOnly) {
    Load(9, 0, false);
    // The player's aim from beside the counter, looking down into the bin.
    auto* look = engine::GameObject::Create("Look")->AddComponent<engine::VirtualCamera>();
    look->GetTransform().SetPosition({15.3f, 1.6f, 2.7f});
    look->GetTransform().LookAt({14.f, 0.6f, 2.f});
    // The priority has to beat the player's camera, and the Step after it lets the brain take up
    // the new view before the shooter is asked what is aimed at.
    look->SetPriority(10);
    Step();
    auto* shooter = engine::GameObject::FindObjectOfType<RaycastShooter>();
    IEnvironmentDecoration* aimed = shooter->RaycastEnvironmentDecoration();
    auto* bin = engine::GameObject::FindObjectOfType<TrashBin>();
    ASSERT_NE(aimed, nullptr);
    // The shooter returns the interface, so the bin is converted to that same interface before the
    // two pointers are compared.
    EXPECT_EQ(aimed, static_cast<IEnvironmentDecoration*>(bin));

    // A carton thrown in lands on the target, over the middle of the bin's opening.
    auto* carton = engine::GameObject::Create("Carton");
    carton->GetTransform().SetParent(&aimed->TargetTransform());
    // A local position of zero puts the carton exactly on the target, so its world position tells
    // where the target is.
    carton->GetTransform().SetLocalPosition(glm::vec3(0.f));
    const glm::vec3 landed = carton->GetTransform().Position();
    const glm::vec3 binAt = bin->GetTransform().Position();
    // Only x and z are measured here: within 5 cm of the bin's middle. The height is checked on
    // its own.
    EXPECT_LT(glm::length(glm::vec2(landed.x - binAt.x, landed.z - binAt.z)), 0.05f);
    EXPECT_GT(landed.y, 0.8f);

    aimed->OnEnvironmentDecorationTrigger();
    engine::Transform& model = *bin->modelTransform;
    // A quarter of a second in, the shake is under way: x stays at 1 while another axis has
    // changed.
    Step(5, 0.05);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 1.f) << "no shake across";
    EXPECT_NE(model.LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(bin->GetTransform().LocalScale(), glm::vec3(1.f)) << "the bin itself stays";
    // Thrown again while it shakes: the first shake ends at rest before the next.
    aimed->OnEnvironmentDecorationTrigger();
    // After 0.6 s the second shake is over too. A scale of exactly 1 shows that it did not start
    // from the half-shaken size and keep the difference.
    Step(12, 0.05);
    EXPECT_EQ(model.LocalScale(), glm::vec3(1.f));
}

TEST_F(Store1DayTest, EveryRoomIsDressedAndTheClosedRoomsWallsTakeTheirFacesAlongWhenTheyOpen) {
    Load(9, 0, false);
    const std::string floor = Database::Get<DecorFloor>()->GetRowByID(0)->Path;
    const std::string ceiling = Database::Get<DecorCeil>()->GetRowByID(0)->Path;
    const std::string wall = Database::Get<DecorInWall>()->GetRowByID(0)->Path;
    // Uses EXPECT because ASSERT contains a plain return and cannot stand in a lambda that gives
    // back a value.
    auto sprite = [](const char* name) {
        auto* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    for (const char* room : {"FL_A", "FL_B", "FL_C", "FL_D", "FL_Seams"}) {
        EXPECT_EQ(sprite(room)->Sprite(), floor) << room;
        EXPECT_TRUE(sprite(room)->Lit()) << room;
    }
    for (const char* room : {"CE_A", "CE_B", "CE_C", "CE_D"}) {
        EXPECT_EQ(sprite(room)->Sprite(), ceiling) << room;
    }
    for (const char* face : {"IW_East", "IW_Back", "IW_Exp1_B", "IW_Exp3_D"}) {
        EXPECT_EQ(sprite(face)->Sprite(), wall) << face;
    }
    // Each room's floor faces up and its ceiling down, toward the room's light.
    auto facing = [](const char* name) { return Find(name).Rotation() * glm::vec3(0.f, 0.f, -1.f); };
    EXPECT_GT(facing("FL_D").y, 0.99f);
    EXPECT_LT(facing("CE_D").y, -0.99f);
    EXPECT_GT(facing("IW_West").x, 0.99f);

    // The three expansions open their rooms: the walls go with their faces; floors stay.
    auto* exp1Face = sprite("IW_Exp1_A");
    for (const char* wallName : {"Wall_Exp1", "Wall_Exp2", "Wall_Exp3"}) {
        engine::GameObject::Find(wallName)->SetActive(false);
    }
    Step();
    // Just the walls were switched off, so the state is read through the hierarchy: a face is
    // inactive because its parent is.
    EXPECT_FALSE(exp1Face->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(sprite("FL_D")->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(sprite("IW_Column_N")->GetGameObject().ActiveInHierarchy()) << "the column stays";

    // A floor entry tapped in the shop shows in the opened rooms too, until its section closes;
    // a ceiling entry leaves the floors alone.
    auto publish = [](auto call) {
        Fennick::Soft::Message::Use<std::string>()
            .Event(IOnSelectDecorCellView::OnSelectEvent)
            .Execute<IOnSelectDecorCellView>(call);
    };
    // The type tells which surfaces the entry is for, and the icon is the sprite they take on.
    DecorItemInfo floorEntry;
    floorEntry.type = typeid(DecorFloorData);
    floorEntry.icon = "solid:3E2723";
    DecorItemInfo ceilingEntry;
    ceilingEntry.type = typeid(DecorCeilData);
    ceilingEntry.icon = "solid:FFFFFF";
    publish([&](IOnSelectDecorCellView& view) { view.OnSelectProduct(&floorEntry); });
    publish([&](IOnSelectDecorCellView& view) { view.OnSelectProduct(&ceilingEntry); });
    EXPECT_EQ(sprite("FL_D")->Sprite(), "solid:3E2723");
    EXPECT_EQ(sprite("FL_Seams_1")->Sprite(), "solid:3E2723");
    EXPECT_EQ(sprite("CE_B")->Sprite(), "solid:FFFFFF");
    // The reset names a type, so the floors return to row 0 of their table while the ceiling keeps
    // the entry being tried out.
    publish([](IOnSelectDecorCellView& view) { view.OnResetDecor(typeid(DecorFloorData)); });
    EXPECT_EQ(sprite("FL_D")->Sprite(), floor);
    EXPECT_EQ(sprite("CE_B")->Sprite(), "solid:FFFFFF") << "its own section is still open";
}

}  // namespace
