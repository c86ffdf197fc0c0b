/*
 * Sets up carton handling and the entrance banner in two stages. Build runs while the scene is
 * being put together: it registers the carton prefabs, creates the banner and the bin's press box,
 * and may write a first carton record into the save. What depends on live objects waits for a
 * helper component, whose Start gives the player the interact actions and the prompt holder its
 * prompts. The two sides are tied by type: an action's uiType names the prompt class created for
 * it.
 */
#include "game/content/Store1Cartons.h"

#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/runtime/Engine.h"
#include "game/content/CartonPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Pack.h"
#include "game/framework/services/Service.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/interact/CartonBoxInteractUI.h"
#include "game/ui/interact/InteractUI.h"
#include "game/ui/interact/StoreStateBannerInteractUI.h"
#include "game/world/GameLayers.h"
#include "game/world/banner/StoreStateBanner.h"
#include "game/world/banner/StoreStateBannerInteract.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/carton/CartonBoxInteract.h"
#include "game/world/delivery/PackIdGenerator.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/outline/MeshOutlineMono.h"
#include "game/world/player/GameCamera.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/MainPlayer.h"

namespace {

using engine::GameObject;
using BannerPrompt = StoreStateBannerInteractUI<StoreStateBanner, StoreStateBannerInteract>;

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

// Empty when there is no input system, or when the component behind the type isn't an
// InputComponent; a prompt is then given the empty reference without a log.
engine::Ref<InputComponent> Button(InputType type) {
    InputSystem* buttons = InputSystem::Instance();
    auto* button = buttons ? dynamic_cast<InputComponent*>(buttons->GetInputComponent(type)) : nullptr;
    return engine::Ref<InputComponent>(button);
}

void BuildActions(InteractiveInputResolver& resolver) {
    GameObject& player = resolver.GetGameObject();
    GameObject* actions = GameObject::Find("Actions");
    // The name alone isn't enough: an object called Actions elsewhere in the scene is passed over,
    // and a new one is made under the player.
    if (!actions || actions->GetTransform().Parent() != &player.GetTransform()) {
        actions = GameObject::Create("Actions", &player.GetTransform());
    }
    auto* cartonObject = GameObject::Create("CartonBoxAction", &actions->GetTransform());
    // Switched off before the component is added, and nothing in this function switches it on
    // again; the banner's action object stays active.
    cartonObject->SetActive(false);
    auto* carry = cartonObject->AddComponent<CartonBoxInteract>();
    carry->Resolver = &resolver;
    carry->raycastShooter = resolver.raycastShooter;
    carry->uiType = typeid(CartonBoxInteractUI);
    if (GameObject* holding = GameObject::Find(CartonBox::HoldingPointName)) {
        carry->holdingPointTransform = engine::Ref<engine::Transform>::Of(holding, &holding->GetTransform());
    }
    if (const RaycastShooter* shooter = resolver.raycastShooter.Get()) {
        // The mask and the reach are copied once, so the action starts with the shooter's own
        // values; a later change on the shooter has to be made here too.
        carry->shelfRaycastLayerMask = shooter->shelfRaycastLayerMask;
        carry->raycastDistance = shooter->raycastDistance;
    }
    if (const GameCamera* camera = GameCamera::Instance()) {
        carry->cam = camera->Cam();
    }
    resolver.AddInteractAction(carry);

    auto* banner = GameObject::Create("BannerAction", &actions->GetTransform())
                       ->AddComponent<StoreStateBannerInteract>();
    banner->Resolver = &resolver;
    banner->uiType = typeid(BannerPrompt);
    resolver.AddInteractAction(banner);
}

// Without a holder both prompts are left out and the error is logged; actions that were added
// before stay in place.
void BuildPrompts() {
    InteractUI* holder = InteractUI::Instance();
    if (!holder) {
        engine::Log::Error("No prompt holder for the carton and banner prompts");
        return;
    }
    auto* carton = GameObject::Create("CartonBoxInteractUI", &holder->GetTransform())
                       ->AddComponent<CartonBoxInteractUI>();
    carton->HandButton = Button(InputType::InteractiveHand);
    carton->ThrowButton = Button(InputType::ThrowBox);
    carton->DropButton = Button(InputType::DropBox);
    carton->OpenBlindBoxBtn = Button(InputType::OpenBlindBox);
    holder->patternInteract.emplace_back(carton);
    auto* banner = GameObject::Create("StoreStateBannerInteractUI", &holder->GetTransform())
                       ->AddComponent<BannerPrompt>();
    holder->patternInteract.emplace_back(banner);
}

// The front leaf is made first and so is child 0, which BuildBanner relies on for the outline.
// Each leaf gets a material of its own, though both show the same texture.
GameObject* Board(const std::string& name, GameObject& parent, const char* texture) {
    auto* board = GameObject::Create(name, &parent.GetTransform());
    board->SetLayer(GameLayers::Interactable);
    for (const float side : {1.f, -1.f}) {
        // An A-frame: two boards leaning on each other, each face showing the sign.
        auto* leaf = GameObject::Create(side > 0.f ? "Front" : "Back", &board->GetTransform());
        leaf->SetLayer(GameLayers::Interactable);
        leaf->GetTransform().SetLocalPosition({0.f, 0.5f, side * 0.12f});
        leaf->GetTransform().SetLocalRotation(
            engine::math::Euler({side * 12.f, side > 0.f ? 0.f : 180.f, 0.f}));
        auto* renderer = leaf->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Meshes::Box({0.62f, 1.f, 0.03f}));
        auto material = engine::Material::Create(name);
        material->SetMainTexture(texture);
        renderer->SetSharedMaterial(material);
    }
    return board;
}

void BuildBanner() {
    const auto& place = Store1Layout::Banner;
    auto* sign = GameObject::Create("Banner");
    sign->SetLayer(GameLayers::Interactable);
    sign->GetTransform().SetPositionAndRotation(place.position, engine::math::Euler({0.f, place.yaw, 0.f}));
    auto* collider = sign->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.7f, 1.1f, 0.5f});
    collider->SetCenter({0.f, 0.55f, 0.f});
    GameObject* open = Board("Open", *sign, "label:OPEN:2BA24C");
    GameObject* closed = Board("Closed", *sign, "label:CLOSED:D63B30");
    auto* outline = sign->AddComponent<MeshOutlineMono>();
    // Takes the front leaf of the closed sign, the one in view at the start, since the open sign
    // is switched off below.
    outline->OutlineRenderer =
        closed->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::MeshRenderer>();
    auto* banner = sign->AddComponent<StoreStateBanner>();
    banner->storeStateBannerOpen = open;
    banner->storeStateBannerClosed = closed;
    open->SetActive(false);
}

// A tap on the bin must land on the press layer to count as the touch area's click that makes a
// carried empty box act.
void BuildBinPress() {
    GameObject* bin = GameObject::Find("TrashBin");
    if (!bin) {
        return;
    }
    auto* press = GameObject::Create("Press", &bin->GetTransform());
    press->SetLayer(GameLayers::Interactable);
    // Half of the 0.76 height, so the box stands on the bin's base, from 0 to 0.76.
    press->GetTransform().SetLocalPosition({0.f, 0.38f, 0.f});
    press->AddComponent<engine::BoxCollider>()->SetSize({0.56f, 0.76f, 0.56f});
}

// Writes a record and no box; the store's spawner makes the carton from it. A launch already
// marked, or a pack record already there, stops it, so a player who has used up the cartons
// doesn't get another one at the next launch.
void WriteStartingCarton(SaveDataService& saves) {
    if (!saves.PlayerSaveData || !saves.PackageSaveData || saves.PlayerSaveData->InitFirstTime() ||
        !saves.PackageSaveData->PackData.empty()) {
        return;
    }
    const Pack* packs = Database::Get<Pack>();
    const PackData* row = packs ? packs->GetRowByID(Store1Cartons::StartingCartonPack) : nullptr;
    if (!row) {
        engine::Log::Error("No pack row for the starting carton");
        return;
    }
    PackageSaveData& records = *saves.PackageSaveData;
    // The record takes both ids from the row, so the carton's content follows the Pack table and
    // not a constant here.
    records.CreateNormalPackData(PackIdGenerator(records.PackData).GetID(),
                                 Store1Cartons::StartingCartonPosition, row->ItemID, row->ID);
}

}  // namespace

// Gives the player its carry and banner actions and the prompt holder their prompts, once both are
// awake. The store's spawner puts the saved cartons back.
class Store1CartonActions final : public engine::Component {
public:
    // A missing resolver skips the actions without a log, and the prompts are still built.
    void Start() override {
        // The player's parts and the prompt holder are awake by now.
        if (auto* resolver = GameObject::FindObjectOfType<InteractiveInputResolver>()) {
            BuildActions(*resolver);
        }
        BuildPrompts();
    }
};

namespace Store1Cartons {

void Build() {
    CartonPrefabs::Register(engine::Engine::Current().Assets());
    BuildBanner();
    BuildBinPress();
    // Without a save service the scene is built all the same, just with no starting carton.
    if (SaveDataService* saves = Saves()) {
        WriteStartingCarton(*saves);
    }
    GameObject::Create("CartonActions")->AddComponent<Store1CartonActions>();
}

}  // namespace Store1Cartons
