/*
 * Builds the cashiers' figures and the body they walk in as separate pieces: the figures go into
 * the asset catalogue under their look's key, and the body becomes the manager's template. Build
 * does both, gives the manager three paths per candidate and hooks it into the spawner. It has to
 * run before the licence calls, which reach the manager through StaffManager::Current(). Those
 * calls record the licence in the save data, and the manager brings the candidates in.
 */
#include "game/content/Store1Staff.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/async/WaitUntil.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/math/SplinePath.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/runtime/Engine.h"
#include "game/content/Store1Layout.h"
#include "game/content/Store1Walkers.h"
#include "game/data/SaveDataService.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/StaffSaveData.h"
#include "game/framework/services/Service.h"
#include "game/world/GameLayers.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/spawner/Spawner.h"
#include "game/world/staff/AutoCashier.h"
#include "game/world/staff/CashierRigMapper.h"
#include "game/world/staff/CashierVisual.h"
#include "game/world/staff/StaffManager.h"

namespace Store1Staff {

namespace {

using engine::GameObject;
using Path = StaffManager::Path;

// A cashier look: the figure it is built on and its staff shirt.
struct Look {
    std::string_view key;
    std::string_view figure;
    glm::vec4 shirt;
};

constexpr std::array<Look, 4> kLooks{{
    {"Cashier_Sam", "Customer_Office", {0.17f, 0.55f, 0.30f, 1.f}},
    {"Cashier_Mia", "Customer_Parent", {0.85f, 0.30f, 0.45f, 1.f}},
    {"Cashier_Leo", "Customer_Student", {0.15f, 0.55f, 0.55f, 1.f}},
    {"Cashier_Ava", "Customer_Casual", {0.95f, 0.60f, 0.15f, 1.f}},
}};

// The size follows kLooks but the entries are listed by hand: a fifth look without its line here
// would leave an empty key at the end.
constexpr std::array<std::string_view, kLooks.size()> kKeys{kLooks[0].key, kLooks[1].key, kLooks[2].key,
                                                            kLooks[3].key};

// The cashier's solid body, which the aim, the tap and the hand button find.
constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.7f;
constexpr glm::vec3 kHighlight{0.f, 2.1f, 0.f};
// Both points are in the cashier's own space: the camera stands 1.6 in front and 1.55 up, and
// looks at a point 0.1 lower, a slight downward tilt.
constexpr glm::vec3 kHireCamera{0.f, 1.55f, 1.6f};
constexpr glm::vec3 kHireLookAt{0.f, 1.45f, 0.f};
constexpr float kHireFieldOfView = 45.f;

// The candidate spots' x, one per place.
constexpr std::array<float, 3> kSpotX{24.5f, 26.f, 27.5f};

Path Spline(std::vector<glm::vec3> points) {
    return std::make_shared<const engine::SplinePath>(std::move(points), engine::SplinePath::Shape::Polyline);
}

// Comes in from x 54, down the alley and along the kerb to the candidate's spot. The offsets by i
// keep the walkers on separate lines: for i = 1 the points are (54, 8.8), (39.5, 8.8), (39.5,
// -2.3), (26, -2.3) and (26, -1) in x and z.
Path MoveInPath(int i) {
    const float f = static_cast<float>(i);
    const float lane = 8.5f + 0.3f * f;
    const float alley = 39.f + 0.5f * f;
    const float kerb = -2.f - 0.3f * f;
    const float x = kSpotX[static_cast<std::size_t>(i)];
    return Spline(
        {{54.f, 0.f, lane}, {alley, 0.f, lane}, {alley, 0.f, kerb}, {x, 0.f, kerb}, {x, 0.f, -1.f}});
}

// Starts at (x, -1), where MoveInPath ends, so a hired candidate goes on without a jump. The last
// three points are the same for every i.
Path WorkPath(int i) {
    const float x = kSpotX[static_cast<std::size_t>(i)];
    return Spline(
        {{x, 0.f, -1.f}, {x, 0.f, -3.6f}, {16.f, 0.f, -3.6f}, {16.f, 0.f, 0.5f}, {14.8f, 0.f, 0.9f}});
}

// Leaves from beside the end of WorkPath at (14.8, 0.9) and ends where MoveInPath began: for i = 2
// both have z 9.1 at x 54.
Path FinishWorkPath(int i) {
    const float f = static_cast<float>(i);
    const float lane = -3.9f - 0.3f * f;
    const float alley = 39.f + 0.5f * f;
    const float back = 8.5f + 0.3f * f;
    return Spline({{15.f, 0.f, 0.9f},
                   {16.3f, 0.f, 0.9f},
                   {16.3f, 0.f, lane},
                   {alley, 0.f, lane},
                   {alley, 0.f, back},
                   {54.f, 0.f, back}});
}

// The figure in the look's shirt, with the cashier's rig; the figure's wave answers "Wave".
GameObject* BuildModel(const Look& look, const std::shared_ptr<engine::Material>& shirt,
                       engine::Transform* parent) {
    const engine::Prefab figure = engine::Engine::Current().Assets().GetPrefab(std::string(look.figure));
    // If the catalogue lacks the figure, a bare object takes its place; the part lookups below
    // then find nothing and an animator is added, so the rig still gets one.
    GameObject* root =
        figure ? figure.Instantiate(parent) : GameObject::Create(std::string(look.key), parent);
    root->SetName(std::string(look.key));
    for (const char* part : {"Torso", "ArmL/ArmLMesh", "ArmR/ArmRMesh"}) {
        if (engine::Transform* found = root->GetTransform().Find(part)) {
            if (auto* renderer = found->GetGameObject().GetComponent<engine::MeshRenderer>()) {
                // Only this renderer's material is swapped, so walkers built on the same figure
                // keep their own clothes. Cashiers of one look share the one shirt.
                renderer->SetSharedMaterial(shirt);
            }
        }
    }
    auto* animator = root->GetComponent<engine::Animator>();
    if (!animator) {
        animator = root->AddComponent<engine::Animator>();
        animator->AddState({"Idle", 1.f, true});
    }
    if (animator->HasState("Bye")) {
        animator->MapTrigger("Wave", "Bye");
    }
    animator->SetBool("Checkout", false);
    auto* rig = root->AddComponent<CashierRigMapper>();
    rig->Animator = animator;
    if (engine::Transform* torso = root->GetTransform().Find("Torso")) {
        rig->MeshRenderer = torso->GetGameObject().GetComponent<engine::MeshRenderer>();
    }
    return root;
}

// The body alone, with no figure in it: the pieces are made first and wired to the AutoCashier at
// the end. The agent repeats the settings of Store1Walkers::AddBody, which would also put the root
// on the NPC layer and give it a trigger sphere and a CustomerVisual.
GameObject* BuildCashier(engine::Transform* parent) {
    auto* root = GameObject::Create("AutoCashier", parent);
    root->SetLayer(GameLayers::Interactable);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    // Half the height up, 0.85, so the capsule reaches from the root's own level to 1.7.
    capsule->SetCenter({0.f, kCapsuleHeight * 0.5f, 0.f});

    // Solid on the interactable layer, so the aim, the tap and the hand button find a candidate.
    auto* nav = root->AddComponent<engine::NavMeshAgent>();
    nav->SetRadius(Store1Walkers::kAgentRadius);
    nav->SetHeight(Store1Walkers::kAgentHeight);
    nav->SetSpeed(Store1Walkers::kAgentSpeed);
    nav->SetAcceleration(Store1Walkers::kAgentAcceleration);
    nav->SetAngularSpeed(540.f);
    nav->SetEnabled(false);
    auto* body = root->AddComponent<CharacterNavAgent>();
    body->agent = nav;

    auto* visual = root->AddComponent<CashierVisual>();
    visual->outline = root->AddComponent<AdditionalOutlineMono>();

    // The marker over a candidate that may be tapped.
    auto* highlight = GameObject::Create("Highlight", &root->GetTransform());
    highlight->GetTransform().SetLocalPosition(kHighlight);
    auto* marker = highlight->AddComponent<engine::MeshRenderer>();
    marker->SetMesh(engine::Meshes::Sphere(0.12f, 12, 8));
    // Made with the first cashier and shared by every later marker; a static at file level could
    // run before the engine has started.
    static const auto markerPaint = [] {
        auto material = engine::Material::Create("CashierHighlight", engine::ShaderKind::Unlit);
        material->SetColor({0.96f, 0.71f, 0.f, 1.f});
        return material;
    }();
    marker->SetSharedMaterial(markerPaint);
    highlight->SetActive(false);

    auto* cameraObject = GameObject::Create("VCam_Hire", &root->GetTransform());
    cameraObject->GetTransform().SetLocalPosition(kHireCamera);
    cameraObject->GetTransform().SetLocalRotation(engine::math::LookRotation(kHireLookAt - kHireCamera));
    auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
    camera->SetFieldOfView(kHireFieldOfView);
    camera->SetPriority(0);

    auto* cashier = root->AddComponent<AutoCashier>();
    cashier->Agent = body;
    cashier->CashierVisual = visual;
    cashier->HighlightObject = highlight;
    cashier->PreSetUpCam = camera;
    return root;
}

}  // namespace

std::span<const std::string_view> ModelKeys() {
    return kKeys;
}

void RegisterModels() {
    engine::AssetCatalog& catalog = engine::Engine::Current().Assets();
    for (const Look& look : kLooks) {
        auto shirt = engine::Material::Create(std::string(look.key) + "_Shirt");
        shirt->SetColor(look.shirt);
        // The look may be held by reference because kLooks lasts for the whole program; the shirt
        // is held by value, which keeps the material alive for models built later.
        catalog.RegisterPrefab(std::string(look.key), [&look, shirt](engine::Transform* parent) {
            return BuildModel(look, shirt, parent);
        });
    }
}

StaffManager* Build(Spawner& spawner) {
    RegisterModels();
    const auto& place = Store1Layout::StaffManager;
    auto* object = GameObject::Create("StaffManager");
    object->GetTransform().SetPositionAndRotation(place.position, engine::math::Euler({0.f, place.yaw, 0.f}));
    auto* manager = object->AddComponent<StaffManager>();
    manager->autoCashierPrefab = engine::Prefab("AutoCashier", &BuildCashier);
    // The three lists run in parallel, entry i of each belonging to the same place.
    // maxStaffNeedJob must not exceed the three places of kSpotX, which the path functions index
    // unchecked.
    for (int i = 0; i < manager->maxStaffNeedJob; ++i) {
        manager->staffMoveInPath.push_back(MoveInPath(i));
        manager->staffWorkPath.push_back(WorkPath(i));
        manager->staffFinishWorkPath.push_back(FinishWorkPath(i));
    }
    spawner.StaffManager = manager;
    return manager;
}

bool BuyCashierLicense() {
    StaffManager* manager = StaffManager::Current();
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!manager || !saves || !saves->LicenseSaveData) {
        engine::Log::Error("Store1Staff: no staff manager to hire cashiers through");
        return false;
    }
    if (saves->LicenseSaveData->IsCashierLicenseOwn(StaffManager::kBasicCashierLicense)) {
        return true;
    }
    saves->LicenseSaveData->SaveCashierLicense(StaffManager::kBasicCashierLicense);
    // Candidates are called in only when the staff list is there and empty; the licence is saved
    // first and stays saved either way.
    if (saves->StaffSaveData && saves->StaffSaveData->Staff.empty()) {
        manager->OnPaidCashierLicense();
    }
    return true;
}

bool PreviewHiringScreen() {
    StaffManager* manager = StaffManager::Current();
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!manager || !saves || !saves->LicenseSaveData) {
        engine::Log::Error("Store1Staff: no staff manager with candidates to preview");
        return false;
    }
    saves->LicenseSaveData->SaveCashierLicense(StaffManager::kBasicCashierLicense);
    // The manager puts the candidates out on its first frames; the tap follows once they stand.
    [](engine::Ref<StaffManager> staff) -> engine::Task<void> {
        // The manager comes in as a parameter, not a capture: the lambda object is gone after this
        // statement, while parameters live on in the coroutine, where this condition may refer to
        // them.
        co_await engine::WaitUntil([&staff] {
            // The wait also ends when the manager is destroyed, hence the second check before the
            // tap. Index 1 is the middle of three.
            return !staff || (staff->autoCashiers[1] &&
                              staff->autoCashiers[1]->state == AutoCashierState::WaitForHiring);
        });
        if (staff) {
            staff->autoCashiers[1]->OnUserInteract();
        }
    }(manager)
                                               .Forget();
    // True means that the wait was started, not that the screen has opened.
    return true;
}

}  // namespace Store1Staff
