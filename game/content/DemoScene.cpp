#include "game/content/DemoScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DemoWanderer.h"

namespace {

using engine::GameObject;

GameObject* Block(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                  const glm::vec4& colour, engine::NavArea area) {
    auto* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(size);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::PrimitiveType::Cube);
    auto material = engine::Material::Create(name);
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<engine::NavMeshSource>()->SetArea(area);
    return object;
}

engine::RectTransform* Panel(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* Label(const std::string& name, engine::Transform& parent, const std::string& text, float size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

void BuildWorld() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetPosition({0.f, 9.f, -13.f});
    cameraObject->GetTransform().LookAt({0.f, 0.f, 1.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearColor({0.55f, 0.75f, 0.95f, 1.f});

    auto* sun = GameObject::Create("Sun");
    sun->GetTransform().SetRotation(engine::math::Euler({50.f, -30.f, 0.f}));
    sun->AddComponent<engine::Light>();

    Block("Floor", {0.f, -0.1f, 0.f}, {16.f, 0.2f, 12.f}, {0.82f, 0.78f, 0.7f, 1.f},
          engine::NavArea::Walkable);
    Block("Back wall", {0.f, 1.f, 6.1f}, {16.f, 2.f, 0.2f}, {0.9f, 0.9f, 0.85f, 1.f},
          engine::NavArea::NotWalkable);
    for (int i = 0; i < 3; ++i) {
        Block("Shelf " + std::to_string(i), {-4.f + 4.f * static_cast<float>(i), 0.75f, 2.f},
              {2.5f, 1.5f, 0.8f},
              {0.25f + 0.2f * static_cast<float>(i), 0.45f, 0.8f - 0.2f * static_cast<float>(i), 1.f},
              engine::NavArea::NotWalkable);
    }
    auto* counter = Block("Counter", {4.5f, 0.5f, -3.f}, {2.f, 1.f, 1.f}, {0.85f, 0.35f, 0.25f, 1.f},
                          engine::NavArea::NotWalkable);
    // The aimed-at look: an outline around the counter.
    engine::MaterialPropertyBlock outline;
    outline.SetFloat("_OutlineWidth", 0.6f);
    counter->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(outline);

    auto* carton = GameObject::Create("Carton");
    carton->GetTransform().SetPosition({-5.f, 0.6f, -3.f});
    carton->GetTransform().SetLocalScale({0.9f, 0.6f, 0.9f});
    auto* cartonRenderer = carton->AddComponent<engine::MeshRenderer>();
    cartonRenderer->SetMesh(engine::PrimitiveType::Cube);
    auto cardboard = engine::Material::Create("Cardboard");
    cardboard->SetColor({0.75f, 0.55f, 0.3f, 1.f});
    cartonRenderer->SetSharedMaterial(cardboard);
    engine::Engine::Current()
        .Tweens()
        .Rotate(carton->GetTransform(), glm::vec3(0.f, 360.f, 0.f), 6.f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);

    const std::vector<glm::vec3> points{{-6.f, 0.f, -1.f}, {6.f, 0.f, -1.f}, {-6.f, 0.f, 4.5f},
                                        {6.f, 0.f, 4.5f},  {0.f, 0.f, 4.5f}, {0.f, 0.f, -4.f}};
    auto walker = engine::Material::Create("Shopper");
    walker->SetColor({0.3f, 0.7f, 0.35f, 1.f});
    for (int i = 0; i < 4; ++i) {
        auto* shopper = GameObject::Create("Shopper " + std::to_string(i));
        shopper->GetTransform().SetPosition(points[static_cast<std::size_t>(i)] + glm::vec3(0.f, 0.9f, 0.f));
        auto* renderer = shopper->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::PrimitiveType::Capsule);
        renderer->SetSharedMaterial(walker);
        shopper->AddComponent<engine::NavMeshAgent>()->SetSpeed(1.5f);
        shopper->AddComponent<DemoWanderer>(points);
    }
}

void BuildCanvas() {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280.f, 720.f});
    auto& root = canvasObject->GetTransform();

    auto* banner = Panel("Banner", root, {0.5f, 1.f}, {0.f, -16.f}, {520.f, 64.f});
    auto* bannerImage = banner->GetGameObject().AddComponent<engine::Image>();
    bannerImage->SetColor({0.1f, 0.12f, 0.2f, 0.85f});
    bannerImage->SetCornerRadius(12.f);
    auto* status = Label("Status", banner->GetTransform(), "Day 1  09:00  -  Closed", 28.f);
    status->SetColor({1.f, 1.f, 1.f, 1.f});

    auto* buttonRect = Panel("Open Button", root, {0.5f, 0.f}, {0.f, 24.f}, {300.f, 70.f});
    auto* buttonImage = buttonRect->GetGameObject().AddComponent<engine::Image>();
    buttonImage->SetColor({0.16f, 0.62f, 0.32f, 1.f});
    buttonImage->SetCornerRadius(14.f);
    auto* button = buttonRect->GetGameObject().AddComponent<engine::Button>();
    auto* caption = Label("Caption", buttonRect->GetTransform(), "Open the store", 28.f);
    caption->SetBold(true);
    caption->SetColor({1.f, 1.f, 1.f, 1.f});
    engine::Ref<engine::Text> statusRef(status);
    engine::Ref<engine::Text> captionRef(caption);
    button->onClick.AddListener([statusRef, captionRef] {
        engine::Engine::Current().Audio().PlaySound("sfx_ui_click");
        if (statusRef && captionRef) {
            statusRef->SetText("Day 1  09:00  -  <color=#7CFC00>Open</color>");
            captionRef->SetText("Store is open!");
        }
    });
}

}  // namespace

void BuildDemoScene(engine::Scene&) {
    BuildWorld();
    BuildCanvas();
}
