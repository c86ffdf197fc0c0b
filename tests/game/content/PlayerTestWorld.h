#pragma once

#include <string>
#include <typeindex>

#include <glm/glm.hpp>

#include "engine/async/NextFrame.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationCanceled.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/content/PlayerPrefab.h"
#include "game/world/interact/IInteractAction.h"
#include "game/world/interact/IInteractUI.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/outline/MeshOutlineMono.h"
#include "game/world/player/IInputComponent.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/MainPlayer.h"

namespace testing_support {

// An action button: a press latches a click; a holdable one is also held until lifted.
class TestButton final : public engine::Component, public IInputComponent {
public:
    InputType type = InputType::Jump;
    bool holdable = false;

    void Press() {
        clicked = true;
        held = holdable;
    }
    void Lift() { held = false; }
    bool Clicked() const { return clicked; }

    InputType Type() const override { return type; }
    bool IsUse() const override { return clicked || held; }
    void ProcessDone() override { clicked = false; }

private:
    bool clicked = false;
    bool held = false;
};

// The prompt holder: its one pattern waits holdFrames frames (0: binds at once) and is cancelled
// by the token.
class TestPrompts final : public engine::Component, public IInteractUI {
public:
    int holdFrames = 1;
    IInteractable* boundModel = nullptr;
    int cancels = 0;
    int returns = 0;

    engine::Task<void> OpenInteract(IInteractable& model, IInteractAction<void>&,
                                    engine::CancellationToken cancel) override {
        try {
            for (int i = 0; i < holdFrames; ++i) {
                co_await engine::NextFrame(cancel);
            }
        } catch (const engine::OperationCanceled&) {
            ++cancels;
            co_return;
        }
        boundModel = &model;
    }
    void ReturnDefaultUI() override {
        ++returns;
        boundModel = nullptr;
    }
};

class TestCarryAction;

// A carton-like object: the carry action handles it.
class TestCarton final : public engine::Component, public IInteractable {
public:
    int interacts = 0;

    void OnInteract() override { ++interacts; }
    std::type_index InteractableType() const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
};

class TestCarryAction final : public engine::Component, public IInteractAction<> {
public:
    IInteractable* carried = nullptr;
    engine::Ref<InteractiveInputResolver> resolver;

    void Interact(IInteractable& interactable) override { carried = &interactable; }
    std::type_index UIType() const override { return typeid(TestCarryAction); }
    // Ends the carry as every action does.
    void Drop() {
        carried = nullptr;
        resolver->Release();
    }
};

inline std::type_index TestCarton::InteractableType() const {
    return typeid(TestCarryAction);
}

// A fresh engine with an 800 x 600 screen, the pointer fed from the input state as the window's
// presentation does, a 40 x 40 m floor at y 0 and helpers to build boxes and the player.
class PlayerTestWorld : public GameTestWorld {
protected:
    static constexpr glm::vec2 kScreen{800.f, 600.f};
    static constexpr int kGround = 6;
    static constexpr int kObstacle = 7;
    static constexpr int kInteractable = 8;

    PlayerTestWorld() {
        engine::Screen::SetResolution(800, 600);
        engine::Camera::SetScreenSize({800, 600});
        GetEngine().GetInput().SetScreenSize(800, 600);
        pointerFeed_ = GetEngine().Loop().AddHandler(engine::FramePhase::Input, [] {
            engine::EventSystem::Current().SetPointer(
                engine::Input::MousePosition(), engine::Input::GetMouseButton(engine::MouseButton::Left));
        });
        Box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, kGround);
    }
    ~PlayerTestWorld() override { GetEngine().Loop().RemoveHandler(pointerFeed_); }

    static engine::GameObject* Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                                   int layer) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->SetLayer(layer);
        box->GetTransform().SetPosition(centre);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    // An outlined carton at `centre` on `layer`, handled by `action`.
    static TestCarton* Carton(const glm::vec3& centre, int layer = kInteractable) {
        engine::GameObject* box = Box("Carton", centre, {0.6f, 0.4f, 0.4f}, layer);
        auto* renderer = box->AddComponent<engine::MeshRenderer>();
        box->AddComponent<MeshOutlineMono>()->OutlineRenderer = renderer;
        return box->AddComponent<TestCarton>();
    }

    static TestButton* Button(InputType type, bool holdable = false) {
        auto* button = engine::GameObject::Create("Button")->AddComponent<TestButton>();
        button->type = type;
        button->holdable = holdable;
        return button;
    }

    // Buttons made before the player are registered with it.
    PlayerPrefabParts& SpawnPlayer(const glm::vec3& position = glm::vec3(0.f), float yaw = 0.f) {
        parts_ = PlayerPrefab::Build(nullptr, position, yaw);
        Step(2);
        return parts_;
    }

    engine::InputState& In() { return GetEngine().GetInput(); }
    glm::vec3 PlayerPosition() const { return parts_.player->GetTransform().Position(); }
    glm::vec3 ViewForward() const { return parts_.mainCamera->GetTransform().Forward(); }

    PlayerPrefabParts parts_;

private:
    std::uint64_t pointerFeed_ = 0;
};

}  // namespace testing_support
