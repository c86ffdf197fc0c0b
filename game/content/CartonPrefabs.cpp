/*
 * Builds delivery cartons from primitive boxes and registers one prefab builder for each row of
 * the Pack table. Build makes the walls and two hinged flaps, an animator whose states swing the
 * flaps, the physics body, and a CartonBox wired to all of it with eight goods slots. Rendered
 * parts are reported to one outline component on the root, so the carton is outlined as a whole.
 * The flaps move by tweens that the animator states start on entry.
 */
#include "game/content/CartonPrefabs.h"

#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Pack.h"
#include "game/world/GameLayers.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/delivery/BoxDropOnCollide.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Thickness of the bottom and the walls, taken from the inside: the outer faces stay at Size.
constexpr float kWall = 0.02f;
constexpr float kFlapOpenDegrees = 120.f;
// Length of a flap's swing and also of the closing state, which have to agree.
constexpr float kFlapSeconds = 0.25f;
// The slots' columns and rows, far row (+z) first.
constexpr std::array<float, 4> kSlotX{-0.24f, -0.08f, 0.08f, 0.24f};
constexpr float kSlotRowZ = 0.085f;

// Created on first use and shared by every carton, so a colour change on it would show on all of
// them.
const std::shared_ptr<engine::Material>& Cardboard() {
    static const auto material = [] {
        auto created = engine::Material::Create("Cardboard");
        created->SetColor({0.74f, 0.56f, 0.36f, 1.f});
        return created;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& Tape() {
    static const auto material = [] {
        auto created = engine::Material::Create("CartonTape");
        created->SetColor({0.86f, 0.78f, 0.6f, 1.f});
        return created;
    }();
    return material;
}

// Makes one visible box without a collider of its own, since the root's collider stands for the
// whole carton. The mesh is built at its real size, so the transform keeps a scale of one. Adding
// the renderer to the outline here means no part can be forgotten.
engine::MeshRenderer* Part(const std::string& name, Transform& parent, const glm::vec3& centre,
                           const glm::vec3& size, const std::shared_ptr<engine::Material>& material,
                           AdditionalOutlineMono& outline) {
    auto* object = GameObject::Create(name, &parent);
    object->SetLayer(GameLayers::Interactable);
    object->GetTransform().SetLocalPosition(centre);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Box(size));
    renderer->SetSharedMaterial(material);
    outline.Renderers.emplace_back(renderer);
    return renderer;
}

// A lid flap hinged on a long top edge; `side` +1 for the far edge, -1 for the near one.
Transform* Flap(const std::string& name, Transform& root, float side, AdditionalOutlineMono& outline) {
    const glm::vec3 half = CartonPrefabs::Size * 0.5f;
    auto* hinge = GameObject::Create(name, &root);
    // The hinge is an empty object right on the edge, so turning it swings the board about that
    // edge and not about the board's middle.
    hinge->GetTransform().SetLocalPosition({0.f, half.y, side * half.z});
    const float flapDepth = half.z;
    // Reaches from the hinge inward by half the carton's depth, so the two shut flaps meet at the
    // centre line. The board is 0.01 thick and centred at 0.005, which rests it on the rim.
    Part("Board", hinge->GetTransform(), {0.f, 0.005f, -side * flapDepth * 0.5f},
         {CartonPrefabs::Size.x, 0.01f, flapDepth}, Cardboard(), outline);
    // Spans heights 0.009 to 0.013: sunk 0.001 into the board and standing 0.003 above it, so no
    // two faces share a plane and flicker.
    Part("Tape", hinge->GetTransform(), {0.f, 0.011f, -side * 0.03f}, {0.08f, 0.004f, 0.06f}, Tape(),
         outline);
    return &hinge->GetTransform();
}

// The sign of the side mirrors the turn, so both flaps go up and outward. At 120 degrees a flap's
// tip is about 0.87 of its depth above the rim and half its depth beyond the edge.
glm::quat FlapRotation(float side, bool open) {
    return open ? engine::math::AngleAxis(side * kFlapOpenDegrees, glm::vec3(1.f, 0.f, 0.f))
                : glm::quat(1.f, 0.f, 0.f, 0.f);
}

void SwingFlaps(Transform* far, Transform* near, bool open, bool instantly) {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    for (const auto& [flap, side] : {std::pair{far, 1.f}, std::pair{near, -1.f}}) {
        // Ends a swing still under way, which would otherwise go on writing the rotation against
        // the new one. It finds the tween by the target set below, so SetTarget must stay.
        tweens.Kill(flap);
        if (instantly) {
            flap->SetLocalRotation(FlapRotation(side, open));
        } else {
            tweens.LocalRotate(*flap, FlapRotation(side, open), kFlapSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetTarget(flap);
        }
    }
}

}  // namespace

namespace CartonPrefabs {

GameObject* Build(const PackData& row, Transform* parent) {
    auto* root = GameObject::Create(row.VisualPath, parent);
    root->SetLayer(GameLayers::Interactable);
    Transform& rootT = root->GetTransform();
    // Made before any part, because Part and Flap add their renderers to it.
    auto* outline = root->AddComponent<AdditionalOutlineMono>();

    const glm::vec3 half = Size * 0.5f;
    auto* model = GameObject::Create("Model", &rootT);
    Transform& modelT = model->GetTransform();
    Part("Bottom", modelT, {0.f, -half.y + kWall * 0.5f, 0.f}, {Size.x, kWall, Size.z}, Cardboard(),
         *outline);
    for (const float side : {1.f, -1.f}) {
        Part(side > 0.f ? "WallFar" : "WallNear", modelT, {0.f, 0.f, side * (half.z - kWall * 0.5f)},
             {Size.x, Size.y, kWall}, Cardboard(), *outline);
        // Shorter by two wall thicknesses, so the side walls fit between the far and near ones
        // without overlapping at the corners.
        Part(side > 0.f ? "WallRight" : "WallLeft", modelT, {side * (half.x - kWall * 0.5f), 0.f, 0.f},
             {kWall, Size.y, Size.z - 2.f * kWall}, Cardboard(), *outline);
    }
    Transform* farFlap = Flap("FlapFar", rootT, 1.f, *outline);
    Transform* nearFlap = Flap("FlapNear", rootT, -1.f, *outline);

    // The lid follows the animator: shut in the default state, swung open by "Open", shut again by
    // "Close", which then hands back to the default state.
    auto* animator = root->AddComponent<engine::Animator>();
    engine::AnimatorState closed("DefaultState", 1.f, true);
    // Sets the flaps at once, without a tween, so a new carton is shut from its first entry into
    // this state. The captured flaps are children of the root that carries the animator.
    closed.onEnter = [farFlap, nearFlap] { SwingFlaps(farFlap, nearFlap, false, true); };
    animator->AddState(std::move(closed));
    // State names come from the CartonBox trigger constants, so the two sides cannot drift apart.
    engine::AnimatorState opening(CartonBox::OpenTrigger, 1.f, true);
    opening.onEnter = [farFlap, nearFlap] { SwingFlaps(farFlap, nearFlap, true, false); };
    animator->AddState(std::move(opening));
    // Lasts exactly as long as the swing. If it were shorter, the default state would snap the
    // flaps shut halfway.
    engine::AnimatorState closing(CartonBox::CloseTrigger, kFlapSeconds);
    closing.onEnter = [farFlap, nearFlap] { SwingFlaps(farFlap, nearFlap, false, false); };
    animator->AddState(std::move(closing));

    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(Mass);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // Covers the body alone; the flaps lie outside it, so opening the lid does not change the
    // carton's collisions.
    collider->SetSize(Size);
    root->AddComponent<BoxDropOnCollide>();

    auto* box = root->AddComponent<CartonBox>();
    box->animator = animator;
    box->Rigidbody = body;
    box->Collider = collider;
    // The carton is picked up by its own root.
    box->PickUpTransform = engine::Ref<Transform>::Of(root, &rootT);
    for (int i = 0; i < 8; ++i) {
        auto* slotObject = GameObject::Create("Slot" + std::to_string(i), &rootT);
        // Slots 0 to 3 fill the far row and 4 to 7 the near one, each from left to right: slot 5
        // is at x -0.08, z -0.085.
        const float z = i < 4 ? kSlotRowZ : -kSlotRowZ;
        slotObject->GetTransform().SetLocalPosition(
            {kSlotX[static_cast<std::size_t>(i % 4)], CartonBox::ClosedSlotHeight, z});
        auto* placement = GameObject::Create("Placement", &slotObject->GetTransform());
        // The goods scale sits on a child, so the slot's own transform stays unscaled.
        placement->GetTransform().SetLocalScale(glm::vec3(GoodsScale));
        auto* slot = slotObject->AddComponent<PartitionSlot>();
        slot->slotPlacement = engine::Ref<Transform>::Of(placement, &placement->GetTransform());
        box->allGoodsSlot.emplace_back(slot);
    }
    return root;
}

// The Pack table has to be loaded first; without it an error is logged and no carton is
// registered.
void Register(engine::AssetCatalog& catalog) {
    const Pack* packs = Database::Get<Pack>();
    if (!packs) {
        engine::Log::Error("No Pack table to build the cartons from");
        return;
    }
    for (const PackData& row : packs->Collection) {
        // The row is captured by value, so the builder keeps its own copy for later calls.
        // VisualPath serves as the catalog key here and as the root's name in Build.
        catalog.RegisterPrefab(row.VisualPath, [row](Transform* parent) { return Build(row, parent); });
    }
}

}  // namespace CartonPrefabs
