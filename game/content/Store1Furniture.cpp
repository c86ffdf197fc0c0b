/*
 * Assembles the furniture actions, their prompts and the floor grid, and starts the delivery of
 * boxed shelves. Build runs once per store: it registers the container templates and the restorer,
 * then lets each helper fill its share of one Parts value, which it returns. Actions hang under
 * the player's resolver and prompts under the prompt holder. The two sides are paired by type, as
 * each action's uiType is the class of a prompt added to patternInteract. DropShelfBox works apart
 * from Parts, needing the Shelf table and the last of the layout's drop points.
 */
#include "game/content/Store1Furniture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RgbaImage.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PlayerPrefab.h"
#include "game/content/ShelfContainerPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/content/TemplateUi.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/ui/controlpanel/ControlPanel.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/interact/InteractUI.h"
#include "game/ui/interact/ShipContainerInteractUI.h"
#include "game/ui/interact/ShipContentInteractUI.h"
#include "game/ui/interact/StuffsInteractUI.h"
#include "game/world/GameLayers.h"
#include "game/world/delivery/SpawnerFactory.h"
#include "game/world/furniture/MovableStuffsInteract.h"
#include "game/world/furniture/ShelfShipContainer.h"
#include "game/world/furniture/ShipContainerInteract.h"
#include "game/world/furniture/ShipContentInteract.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/shelf/NormalShelf.h"

namespace {

using engine::GameObject;
using TemplateUi::Rgb;

// BuildFloorGrid registers its image under this name and the material refers to it by the same
// name, so both must use this constant.
constexpr const char* kGridTexture = "store1:floorgrid";
// Added to the drop point's y, so a delivered container starts in the air and falls into the bay.
constexpr float kDropHeight = 7.f;
// The grid over the store's inside, x 10 to 30 and z 0 to 16, lines every 0.5 m.
constexpr glm::vec2 kGridMin{10.f, 0.f};
constexpr glm::vec2 kGridMax{30.f, 16.f};
// One repeat of the grid texture covers one cell, so changing this rescales the lines without
// touching the image.
constexpr float kGridCell = 0.5f;
constexpr int kPanelSortingOrder = 2;

// Gives null when the panel has no button of that type or the button has no InputComponent;
// BuildPrompts stores the result unchecked, so the prompt's field is then null.
InputComponent* ControlButton(const ControlPanel& panel, InputType type) {
    engine::Transform* button = panel.GetInteractive(type);
    return button ? button->GetGameObject().GetComponent<InputComponent>() : nullptr;
}

// Creates the three actions and adds them to the player's resolver. If the resolver or the carry
// point is missing, it returns before creating anything: the three action fields of parts stay
// null while Build still makes the prompts and the grid.
void BuildActions(const PlayerPrefabParts& player, Store1Furniture::Parts& parts) {
    InteractiveInputResolver* resolver = player.resolver;
    engine::Transform* holding = nullptr;
    // Looks at direct children of the rig only, by exact name. If several match, the last one
    // wins.
    for (engine::Transform* child : player.rig->GetTransform().Children()) {
        if (child->GetGameObject().Name() == "HoldingPoint") {
            holding = child;
        }
    }
    if (!resolver || !holding) {
        engine::Log::Error("Store1Furniture: no player to give the furniture actions to");
        return;
    }
    GameObject* holdingPoint = &holding->GetGameObject();
    auto* actions = GameObject::Create("FurnitureActions", &resolver->GetTransform());
    // Settings shared by the two actions that place things on the ground. It returns the base
    // pointer, which is why the ShipContentInteract below has to be cast back.
    auto setUp = [&](MovableStuffsInteract* action) {
        action->ObstacleLayer = GameLayers::Mask(GameLayers::Obstacle);
        action->GroundLayer = GameLayers::Mask(GameLayers::Ground);
        action->Resolver = resolver;
        return action;
    };
    parts.moving = setUp(
        GameObject::Create("MovableAction", &actions->GetTransform())->AddComponent<MovableStuffsInteract>());
    parts.moving->uiType = typeid(StuffsInteractUI);
    // The cast is sound because the object was added as a ShipContentInteract in this same
    // expression.
    parts.placing = static_cast<ShipContentInteract*>(
        setUp(GameObject::Create("ShipContentAction", &actions->GetTransform())
                  ->AddComponent<ShipContentInteract>()));
    parts.placing->uiType = typeid(ShipContentInteractUI);
    // The carrying action skips setUp: it takes no layer masks, only the resolver and the point
    // where the container is held.
    parts.carrying = GameObject::Create("ShipContainerAction", &actions->GetTransform())
                         ->AddComponent<ShipContainerInteract>();
    parts.carrying->Resolver = resolver;
    parts.carrying->holdingPointTransform =
        engine::Ref<engine::Transform>::Of(holdingPoint, &holdingPoint->GetTransform());
    parts.carrying->uiType = typeid(ShipContainerInteractUI);
    resolver->AddInteractAction(parts.moving);
    resolver->AddInteractAction(parts.placing);
    resolver->AddInteractAction(parts.carrying);
}

// Makes one captioned button in a row of five. Index 2 sits in the middle: index 0 lands at (0 -
// 2) * 204 = -408 and index 4 at +408, so a sixth button would need a new centre index.
engine::Button* PanelButton(engine::Transform& row, const char* name, const char* caption, int index,
                            unsigned colour) {
    constexpr float kWidth = 180.f;
    constexpr float kPitch = kWidth + 24.f;
    auto* object = GameObject::Create(name, &row);
    TemplateUi::Rect(*object, {0.5f, 0.f}, {0.5f, 0.f}, {(static_cast<float>(index) - 2.f) * kPitch, 0.f},
                     {kWidth, 96.f});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(Rgb(colour));
    image->SetCornerRadius(24.f);
    auto* button = object->AddComponent<engine::Button>();
    auto* label = GameObject::Create("Caption", &object->GetTransform());
    TemplateUi::Stretched(*label);
    TemplateUi::Label(*label, 30.f)->SetText(caption);
    return button;
}

// A template, so one body fills both placement prompts, which have the same field names. Both
// panels get the same place and size on the one canvas and would overlap if shown together.
template <class Panel>
void FillPanel(Panel& pattern, engine::Transform& canvas, const char* name) {
    auto* panel = GameObject::Create(name, &canvas);
    // The width of 1000 just holds the row: five buttons of 180 and four gaps of 24 make 996.
    TemplateUi::Rect(*panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 48.f}, {1000.f, 96.f});
    pattern.panel = panel;
    pattern.rotateLeftButton =
        PanelButton(panel->GetTransform(), "RotateLeftButton", "Turn left", 0, 0x2F6FDB);
    pattern.rotateRightButton =
        PanelButton(panel->GetTransform(), "RotateRightButton", "Turn right", 1, 0x2F6FDB);
    pattern.placeButton = PanelButton(panel->GetTransform(), "PlaceButton", "Place", 2, 0x2BA24C);
    pattern.sellButton = PanelButton(panel->GetTransform(), "SellButton", "Sell", 3, 0x8A8F99);
    pattern.cancelButton = PanelButton(panel->GetTransform(), "CancelButton", "Cancel", 4, 0xD0453A);
    // Starts hidden, after its buttons are in place.
    panel->SetActive(false);
}

// Puts the three prompts on one holder object. The container prompt borrows buttons the control
// panel already has, while the two placement prompts get panels of their own on a new canvas.
void BuildPrompts(InteractUI* prompts, const ControlPanel& panel, Store1Furniture::Parts& parts) {
    auto* holder = GameObject::Create("FurniturePrompts", &prompts->GetTransform());
    parts.containerPrompt = holder->AddComponent<ShipContainerInteractUI>();
    parts.containerPrompt->ThrowButton = ControlButton(panel, InputType::ThrowBox);
    parts.containerPrompt->DropButton = ControlButton(panel, InputType::DropBox);
    parts.containerPrompt->OpenCloseButton = ControlButton(panel, InputType::BoxStateChanged);

    engine::Transform& canvas =
        TemplateUi::ScreenCanvas("FurniturePanelCanvas", &holder->GetTransform(), kPanelSortingOrder)
            ->GetTransform();
    parts.unpackedPrompt = holder->AddComponent<ShipContentInteractUI>();
    FillPanel(*parts.unpackedPrompt, canvas, "ShipContentPanel");
    parts.movePrompt = holder->AddComponent<StuffsInteractUI>();
    FillPanel(*parts.movePrompt, canvas, "StuffsPanel");
    auto* circle = GameObject::Create("ProgressCircle", &canvas);
    TemplateUi::Rect(*circle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    auto* fill = circle->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetColor(Rgb(0xFFFFFF, 0.8f));
    // Half of the 120 side, which rounds the square image into a disc.
    fill->SetCornerRadius(60.f);
    // Zero leaves the disc empty until hold progress is written to it.
    fill->SetFillAmount(0.f);
    // The disc lies in the middle of the screen, where it would otherwise catch pointer input
    // meant for what is behind it.
    fill->SetRaycastTarget(false);
    circle->SetActive(false);
    parts.movePrompt->progressCircle = fill;

    prompts->patternInteract.emplace_back(parts.containerPrompt);
    prompts->patternInteract.emplace_back(parts.unpackedPrompt);
    prompts->patternInteract.emplace_back(parts.movePrompt);
}

// Draws a single cell as a transparent image with a faint border and repeats it over the floor.
// Borders of neighbouring cells touch, so an inner line is two of 32 texels wide, about 0.03 m of
// a 0.5 m cell.
GameObject* BuildFloorGrid() {
    constexpr int kSide = 32;
    engine::RgbaImage lines(kSide, kSide, {255, 255, 255, 0});
    for (int i = 0; i < kSide; ++i) {
        for (const int edge : {0, kSide - 1}) {
            lines.Set(i, edge, {255, 255, 255, 150});
            lines.Set(edge, i, {255, 255, 255, 150});
        }
    }
    // The image is moved away here, so lines must not be used afterwards.
    engine::Engine::Current().Rendering().Textures().Register(kGridTexture, std::move(lines));
    auto material = engine::Material::Create("FloorGrid", engine::ShaderKind::Unlit);
    material->SetMainTexture(kGridTexture);
    const glm::vec2 size = kGridMax - kGridMin;
    // 20 m by 16 m over 0.5 m gives 40 by 32 repeats.
    material->SetMainTextureScale(size / kGridCell);

    auto* grid = GameObject::Create("FloorGrid");
    grid->SetLayer(GameLayers::IgnoreRaycast);
    const glm::vec2 centre = (kGridMin + kGridMax) * 0.5f;
    // The quad is turned to lie flat, centred at x 20, z 8; centre.y holds a z value. The 0.01
    // lift keeps it from flickering against a floor at height 0.
    grid->GetTransform().SetPositionAndRotation({centre.x, 0.01f, centre.y},
                                                engine::math::Euler({90.f, 0.f, 0.f}));
    auto* renderer = grid->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Quad(size));
    renderer->SetSharedMaterial(material);
    grid->SetActive(false);
    return grid;
}

}  // namespace

namespace Store1Furniture {

// BuildActions and BuildPrompts write different fields of parts and read none of each other's.
Parts Build(const PlayerPrefabParts& player, InteractUI& prompts, const ControlPanel& panel) {
    Parts parts;
    ShelfContainerPrefabs::Register(engine::Engine::Current().Assets());
    ShelfShipContainer::InstallRestorer();
    BuildActions(player, parts);
    BuildPrompts(&prompts, panel, parts);
    parts.floorGrid = BuildFloorGrid();
    return parts;
}

// True means the spawn was started, not that the container has landed. A missing spawner also
// gives false, without a log line.
bool DropShelfBox(int shelfID) {
    const Shelf* shelves = Database::Get<Shelf>();
    if (!shelves || !shelves->GetRowByID(shelfID)) {
        engine::Log::Error("No shelf " + std::to_string(shelfID) + " to deliver");
        return false;
    }
    auto spawner = SpawnerFactory::CreateShipperSpawner(SpawnerFactory::ShelfPackSpawner);
    if (!spawner) {
        return false;
    }
    // The furniture point, the last of the bay's drop points.
    const glm::vec3 point = Store1Layout::DropPoints().back().position;
    // The lambda captures nothing on purpose. It is a temporary that dies at the end of this
    // statement, while its parameters live in the coroutine's frame, so the spawner and the values
    // outlast any suspension.
    [](std::unique_ptr<IShipperSpawner> kind, int id, glm::vec3 at) -> engine::Task<void> {
        // glm takes w first, so this is the identity rotation.
        co_await kind->SpawnContainer(id, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }(std::move(spawner), shelfID, point + glm::vec3(0.f, kDropHeight, 0.f))
                                                                           .Forget();
    return true;
}

}  // namespace Store1Furniture
