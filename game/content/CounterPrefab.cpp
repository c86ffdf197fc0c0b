/*
 * Assembles the checkout counter in local space and wires its components to each other. The fixed
 * body spans x from -1 to 1 and growth goes towards negative x: CounterVisualOnUpgrade is given a
 * mark and a collider box for each level, and CounterExtension fills the space between body and
 * bar. The parent and the queue markers are looked up by name, so they should be in the scene
 * before Build runs; without them the counter goes to the scene root and the markers are made from
 * the layout.
 */
#include "game/content/CounterPrefab.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/content/RegisterDisplayPrefab.h"
#include "game/content/Store1Layout.h"
#include "game/world/GameLayers.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/CounterVisualOnUpgrade.h"
#include "game/world/checkout/VisualPaperBag.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/interact/Tags.h"
#include "game/world/outline/MeshOutlineMono.h"
#include "game/world/shelf/CustomerPosition.h"

namespace CounterPrefab {

namespace {

using engine::GameObject;

// The counter stands on local y 0, so this is both its height and the level at which things rest
// on it.
constexpr float kTop = 0.95f;
constexpr float kDepth = 0.8f;
constexpr float kBodyWest = -1.f;  // local x of the fixed body's west end
constexpr float kBodyEast = 1.f;
// Bar end and collider of each counter licence level: the counter grows west.
constexpr std::array kBarX{-1.f, -1.5f, -2.f, -2.5f};

GameObject* Child(const std::string& name, GameObject& parent, const glm::vec3& local) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    object->GetTransform().SetLocalPosition(local);
    return object;
}

engine::Ref<engine::Transform> RefOf(GameObject* object) {
    return engine::Ref<engine::Transform>::Of(object, &object->GetTransform());
}

// Each call makes a material of its own. Body and extension only look alike because both are given
// the same colour, so a new colour has to be set in both places.
engine::MeshRenderer* Box(GameObject& object, const glm::vec3& size, const glm::vec4& colour,
                          const std::string& material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Box(size));
    auto paint = engine::Material::Create(material);
    paint->SetColor(colour);
    renderer->SetSharedMaterial(paint);
    return renderer;
}

// Stretches the extension box from the body's west end to the bar end, wherever the licences put it.
class CounterExtension : public engine::Component {
public:
    engine::Ref<engine::Transform> barJoint;

    // Runs after the frame's Update calls, so a bar moved in one of them is followed in the same
    // frame.
    void LateUpdate() override {
        if (!barJoint) {
            return;
        }
        const float west = barJoint->LocalPosition().x;
        // With the bar at -1.5 the length is 0.5 and the centre lies at -1.25. The mesh is 1 wide,
        // so the length serves directly as the x scale.
        const float length = kBodyWest - west;
        GetTransform().SetLocalPosition({(west + kBodyWest) * 0.5f, kTop * 0.5f, 0.f});
        // At level 0 the bar touches the body and the length is 0; the lower bound keeps the scale
        // from collapsing to zero.
        GetTransform().SetLocalScale({std::max(length, 0.001f), 1.f, 1.f});
    }
};

void BuildUpgrades(GameObject& counter, CounterVisualOnUpgrade& visual) {
    for (std::size_t level = 0; level < kBarX.size(); ++level) {
        auto* mark = Child("Upgrade_L" + std::to_string(level), counter, {kBarX[level], kTop, 0.f});
        // The collider box runs from the bar to the fixed east end. Level 1 has its bar at -1.5,
        // which gives a length of 2.5 and a centre at x = -0.25.
        const float length = kBodyEast - kBarX[level];
        visual.upgradeInfos.push_back(
            {RefOf(mark), {(kBodyEast + kBarX[level]) * 0.5f, kTop * 0.5f, 0.f}, {length, kTop, kDepth}});
    }
}

// Queue places are added in the order of the layout, which becomes the order of customerPositions.
void BuildQueue(GameObject& counter, CashierCounter& checkout) {
    for (const auto& place : Store1Layout::Counter0Queue()) {
        GameObject* marker = GameObject::Find(place.name);
        if (!marker) {
            engine::Log::Error("CounterPrefab: no queue marker " + std::string(place.name));
            // A missing marker is logged and replaced at the layout's pose, so the queue keeps its
            // full number of places.
            marker = GameObject::Create(std::string(place.name));
            marker->GetTransform().SetPositionAndRotation(place.position,
                                                          engine::math::Euler({0.f, place.yaw, 0.f}));
        }
        marker->GetTransform().SetParent(&counter.GetTransform());
        checkout.customerPositions.emplace_back(marker->AddComponent<CustomerPosition>());
    }
}

}  // namespace

CashierCounter* Build() {
    const auto& place = Store1Layout::Counter0;
    GameObject* parent = GameObject::Find(place.name);
    auto* counter =
        parent ? GameObject::Create("Counter0", &parent->GetTransform()) : GameObject::Create("Counter0");
    counter->GetTransform().SetPositionAndRotation(place.position,
                                                   engine::math::Euler({0.f, place.yaw, 0.f}));
    counter->SetLayer(GameLayers::Interactable);
    counter->SetTag(std::string(TagName(Tags::Interactable)));
    auto* collider = counter->AddComponent<engine::BoxCollider>();
    // The same box as the level 0 entry from BuildUpgrades, so the collider fits before an upgrade
    // is applied.
    collider->SetCenter({0.f, kTop * 0.5f, 0.f});
    collider->SetSize({kBodyEast - kBodyWest, kTop, kDepth});

    auto* body = Child("Body", *counter, {0.f, kTop * 0.5f, 0.f});
    body->SetLayer(GameLayers::Interactable);
    engine::MeshRenderer* bodyRenderer =
        Box(*body, {kBodyEast - kBodyWest, kTop, kDepth}, {0.55f, 0.38f, 0.24f, 1.f}, "CounterBody");
    auto* top = Child("Top", *body, {0.f, kTop * 0.5f, 0.f});
    Box(*top, {kBodyEast - kBodyWest + 0.04f, 0.02f, kDepth + 0.04f}, {0.85f, 0.85f, 0.82f, 1.f},
        "CounterTop");
    auto* outline = counter->AddComponent<MeshOutlineMono>();
    outline->OutlineRenderer = bodyRenderer;

    auto* bar = Child("BarJoint", *counter, {kBarX[0], kTop, 0.f});
    // The joint sits at counter-top height, so the cap is lowered by half of that. It then reaches
    // from -0.01 to 0.96 and stands out slightly above and below the body.
    Box(*Child("Cap", *bar, {0.f, -kTop * 0.5f, 0.f}), {0.06f, kTop + 0.02f, kDepth + 0.04f},
        {0.25f, 0.25f, 0.28f, 1.f}, "CounterBar");
    // Its place here is provisional: CounterExtension sets position and scale from the bar each
    // frame.
    auto* extension = Child("Extension", *counter, {kBodyWest, kTop * 0.5f, 0.f});
    Box(*extension, {1.f, kTop, kDepth}, {0.55f, 0.38f, 0.24f, 1.f}, "CounterExtension");
    extension->AddComponent<CounterExtension>()->barJoint = RefOf(bar);

    auto* visual = counter->AddComponent<CounterVisualOnUpgrade>();
    visual->counterBoxCollider = collider;
    visual->counterBarJoint = RefOf(bar);
    BuildUpgrades(*counter, *visual);

    auto* checkout = counter->AddComponent<CashierCounter>();
    checkout->counterVisualOnUpgrade = visual;
    for (int i = 0; i < 4; ++i) {
        // The slots run west from x = 0.8 in steps of 0.25, the last at 0.05. Their height of
        // 1.025 is 0.075 above the top, half of CartonPrefabs::GoodsScale.
        checkout->goodsSlot.push_back(RefOf(Child("GoodsSlot" + std::to_string(i), *counter,
                                                  {0.8f - 0.25f * static_cast<float>(i), 1.025f, 0.15f})));
    }
    checkout->packPosition = RefOf(Child("PackPosition", *counter, {-0.65f, kTop, -0.1f}));
    auto* bag = Child("PaperBag", *counter, {-0.65f, kTop, -0.1f});
    // Raised by half its height of 0.3, so the bag object's origin is at the bottom and the bag
    // stands on the counter.
    Box(*Child("Model", *bag, {0.f, 0.15f, 0.f}), {0.25f, 0.3f, 0.15f}, {0.78f, 0.62f, 0.42f, 1.f},
        "PaperBag");
    checkout->paperBag = bag->AddComponent<VisualPaperBag>();
    checkout->giveTheChangePosition = RefOf(Child("ChangePosition", *counter, {-0.4f, 0.96f, 0.2f}));
    Child("Till", *counter, {0.4f, 0.96f, -0.15f});
    BuildRegisterDisplay(*Child("Register", *counter, {-0.4f, kTop, -0.15f}));
    // The counter reaches back to z = -0.4, which leaves 0.8 between it and this spot. PlayerStand
    // below uses the same place.
    auto* staff = Child("StaffPosition", *counter, {0.f, 0.f, -1.2f});
    checkout->staffPosition = RefOf(staff);
    BuildQueue(*counter, *checkout);

    // The tap catcher the mounted player scans with.
    GameObject::Create("InGamePointerControl")->AddComponent<InGamePointerControl>();
    auto* mount = counter->AddComponent<CounterCamFixedObject>();
    mount->defaultPlayerStandingPosition = RefOf(Child("PlayerStand", *counter, {0.f, 0.f, -1.2f}));
    auto* cameraHolder = Child("VCam_Counter0", *counter, {0.f, 1.95f, -0.8f});
    // LookAt is given a world point, so the holder must already hang under the placed counter.
    cameraHolder->GetTransform().LookAt(place.position + glm::vec3(0.f, 0.9f, 0.9f));
    auto* camera = cameraHolder->AddComponent<engine::VirtualCamera>();
    camera->SetFieldOfView(60.f);
    camera->SetPriority(0);
    mount->preSetUpCam = camera;
    return checkout;
}

}  // namespace CounterPrefab
