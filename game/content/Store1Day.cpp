#include "game/content/Store1Day.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Store1Layout.h"
#include "game/world/GameLayers.h"
#include "game/world/clock/GameClock.h"
#include "game/world/daylight/DaylightRoutine.h"
#include "game/world/decoration/DecorRenderers.h"
#include "game/world/decoration/DoubleDoor.h"
#include "game/world/decoration/MemeCat.h"
#include "game/world/decoration/StoreName.h"
#include "game/world/decoration/Train.h"
#include "game/world/decoration/TrashBin.h"

namespace {

using engine::GameObject;

GameObject* Child(const std::string& name, GameObject* parent) {
    return parent ? GameObject::Create(name, &parent->GetTransform()) : GameObject::Create(name);
}

engine::MeshRenderer* Shape(GameObject* object, std::shared_ptr<const engine::Mesh> mesh,
                            const glm::vec4& colour, const std::string& materialName) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = engine::Material::Create(materialName);
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A decoration surface: a sprite of `size` at `position`, facing along `euler`.
engine::Ref<engine::SpriteRenderer> Surface(const std::string& name, GameObject* parent,
                                            const glm::vec3& position, const glm::vec3& euler,
                                            const glm::vec2& size) {
    auto* object = Child(name, parent);
    object->GetTransform().SetPositionAndRotation(position, engine::math::Euler(euler));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize(size);
    return engine::Ref<engine::SpriteRenderer>(sprite);
}

void BuildSign() {
    auto* sign = GameObject::Find("StoreSign");
    auto* root = Child("StoreSignFace", sign);
    root->GetTransform().SetPosition({16.f, 4.1f, -0.38f});
    // A quad's drawn face looks down local -z, toward the street.
    auto* banner = Child("Banner", root);
    banner->GetTransform().SetLocalPosition({0.f, 0.f, -0.085f});
    auto atlas = engine::Material::Create("SignBanner");
    atlas->SetMainTexture("label:STORE:1E88E5");
    atlas->SetMainTextureScale({1.f, 0.25f});
    auto* bannerRenderer = banner->AddComponent<engine::MeshRenderer>();
    bannerRenderer->SetMesh(engine::Meshes::Quad({5.f, 1.f}));
    bannerRenderer->SetSharedMaterial(atlas);
    auto* led = Child("Led", root);
    led->GetTransform().SetLocalPosition({0.f, 0.f, -0.095f});
    auto* ledRenderer = Shape(led, engine::Meshes::Quad({4.6f, 0.7f}), glm::vec4(1.f), "SignLed");
    ledRenderer->SharedMaterial()->SetShader(engine::ShaderKind::Unlit);
    ledRenderer->SharedMaterial()->SetMainTexture("solid:FFFFFF");
    ledRenderer->SharedMaterial()->SetMainTextureScale({1.f, 0.25f});
    auto* nameText = Child("NameText", root);
    nameText->GetTransform().SetLocalPosition({0.f, 0.f, -0.105f});
    auto* textRenderer = Shape(nameText, engine::Meshes::Quad({4.4f, 0.6f}), glm::vec4(1.f), "SignName");
    textRenderer->SharedMaterial()->SetShader(engine::ShaderKind::Unlit);
    auto* storeName = nameText->AddComponent<StoreName>();
    storeName->textColor = "1B3A57";
    storeName->text = textRenderer;
    storeName->OnChanged(storeName->Shown());  // the label now has its renderer

    auto* decor = GameObject::Find("Decor");
    auto* bannerDecor = decor->AddComponent<BannerRender>();
    bannerDecor->renderers = {engine::Ref<engine::MeshRenderer>(bannerRenderer)};
    bannerDecor->OnEnableSelectProduct();
    auto* ledDecor = decor->AddComponent<LedRender>();
    ledDecor->renderers = {engine::Ref<engine::MeshRenderer>(ledRenderer)};
    ledDecor->OnEnableSelectProduct();
}

void BuildTrain() {
    auto* railway = GameObject::Find("Railway");
    auto* trainObject = Child("Train", railway);
    auto* train = trainObject->AddComponent<Train>();
    train->from = {-75.f, 0.f, 0.f};
    train->to = {95.f, 0.f, 0.f};
    train->duration = 15.f;
    trainObject->GetTransform().SetLocalPosition(train->from);
    for (int car = 0; car < 3; ++car) {
        auto* body = Child("Car" + std::to_string(car), trainObject);
        body->GetTransform().SetLocalPosition({-15.f + 15.f * static_cast<float>(car), 2.f, 0.f});
        Shape(body, engine::Meshes::Box({14.6f, 3.8f, 3.f}), {0.78f, 0.18f, 0.16f, 1.f}, "TrainCar");
    }
}

void BuildDoorCatAndBin() {
    auto* door = GameObject::Find(Store1Layout::Door.name);
    door->SetLayer(GameLayers::IgnoreRaycast);
    auto* trigger = door->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3.f, 2.4f, 1.2f});
    trigger->SetCenter({0.f, 1.2f, 0.f});
    auto* greeter = door->AddComponent<DoubleDoor>();
    greeter->detectLayer = engine::LayerMask(1u << GameLayers::Player | 1u << GameLayers::NPC);

    auto* cat = GameObject::Create("MemeCat");
    cat->GetTransform().SetPositionAndRotation({11.65f, 0.95f, 2.25f},
                                               engine::math::Euler({0.f, 180.f, 0.f}));
    auto* body = Child("Body", cat);
    body->GetTransform().SetLocalPosition({0.f, 0.15f, 0.f});
    Shape(body, engine::Meshes::Box({0.35f, 0.3f, 0.2f}), {0.95f, 0.62f, 0.3f, 1.f}, "Cat");
    auto* animator = cat->AddComponent<engine::Animator>();
    auto* memeCat = cat->AddComponent<MemeCat>();
    memeCat->animator = animator;

    auto* place = GameObject::Find(Store1Layout::TrashBin.name);
    auto* bin = Child("TrashBin", place);
    bin->SetLayer(GameLayers::EnvDecoration);
    auto* collider = bin->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.6f, 0.8f, 0.6f});
    collider->SetCenter({0.f, 0.4f, 0.f});
    auto* model = Child("Model", bin);
    model->SetLayer(GameLayers::EnvDecoration);
    model->GetTransform().SetLocalPosition({0.f, 0.4f, 0.f});
    Shape(model, engine::Meshes::Cylinder(0.28f, 0.8f), {0.2f, 0.35f, 0.25f, 1.f}, "TrashBin");
    auto* target = Child("Target", bin);
    target->GetTransform().SetLocalPosition({0.f, 0.85f, 0.f});
    auto* trash = bin->AddComponent<TrashBin>();
    trash->modelTransform = &model->GetTransform();
    trash->targetTransform = &target->GetTransform();
}

// The surfaces of room A and the facade, dressed by the decoration renderers.
void BuildDecorSurfaces() {
    auto* decor = GameObject::Find("Decor");
    const float top = Store1Layout::CeilingHeight;
    auto* floors = decor->AddComponent<FloorWallRender>();
    floors->renderers = {Surface("FL_A", decor, {16.f, 0.003f, 5.f}, {90.f, 0.f, 0.f}, {12.f, 10.f}),
                         Surface("FL_B", decor, {26.15f, 0.003f, 5.f}, {90.f, 0.f, 0.f}, {7.7f, 10.f})};
    auto* ceilings = decor->AddComponent<CeilingWallRender>();
    ceilings->renderers = {
        Surface("CE_A", decor, {16.f, top - 0.005f, 5.f}, {-90.f, 0.f, 0.f}, {12.f, 10.f})};
    auto* inner = decor->AddComponent<InnerWallRender>();
    inner->renderers = {Surface("IW_West", decor, {10.01f, top / 2.f, 5.f}, {0.f, 90.f, 0.f}, {10.f, top}),
                        Surface("IW_BackA", decor, {16.f, top / 2.f, 9.99f}, {0.f, 0.f, 0.f}, {12.f, top})};
    auto* outer = decor->AddComponent<OuterWallRender>();
    outer->renderers = {
        Surface("OW_FacadeW", decor, {10.1f, 2.5f, -0.31f}, {0.f, 180.f, 0.f}, {0.8f, 5.f}),
        Surface("OW_FacadeLintel", decor, {16.f, 3.f, -0.31f}, {0.f, 180.f, 0.f}, {3.f, 0.8f})};
    floors->OnEnableSelectProduct();
    ceilings->OnEnableSelectProduct();
    inner->OnEnableSelectProduct();
    outer->OnEnableSelectProduct();
}

}  // namespace

namespace Store1Day {

void BuildProps() {
    GameObject::Create("Decor");
    BuildSign();
    BuildTrain();
    BuildDoorCatAndBin();
    BuildDecorSurfaces();
}

void BuildDaylight() {
    auto sky = engine::Material::Create("Sky", engine::ShaderKind::Unlit);
    auto* skyObject = GameObject::Create("Sky");
    skyObject->GetTransform().SetPosition({16.f, 0.f, 0.f});
    // Turned inside out, so its inner face is the one drawn.
    skyObject->GetTransform().SetLocalScale({-1.f, 1.f, 1.f});
    auto* skyRenderer = skyObject->AddComponent<engine::MeshRenderer>();
    skyRenderer->SetMesh(engine::Meshes::Sphere(200.f, 24, 16));
    skyRenderer->SetSharedMaterial(sky);

    auto* routine = GameObject::Create("Daylight")->AddComponent<DaylightRoutine>();
    routine->mainLight = GameObject::Find("Sun")->GetComponent<engine::Light>();
    routine->mainLightColor = ColorGradient(
        {{0.f, {0.30f, 0.36f, 0.55f}}, {0.5f, {0.95f, 0.62f, 0.40f}}, {1.f, {1.00f, 0.96f, 0.88f}}});
    routine->skyColor = ColorGradient(
        {{0.f, {0.04f, 0.06f, 0.14f}}, {0.5f, {0.85f, 0.50f, 0.35f}}, {1.f, {0.52f, 0.74f, 0.96f}}});
    routine->skyMaterial = sky;
}

void BuildClock() {
    GameObject::Create("GameClock")->AddComponent<GameClock>();
}

}  // namespace Store1Day
