/*
 * Turns a table of six colour sets into prefab builders in the asset catalogue. Register makes the
 * four materials of a look once and stores them in that look's builder, so figures of one look
 * share their paints, while the meshes are shared by all looks. When a builder runs, Build
 * assembles the body parts first and then the cart, animator, pose and rig mapper, each wired to
 * objects made before it.
 */
#include "game/content/CharacterPrefabs.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/world/customer/CharacterPose.h"
#include "game/world/customer/CharacterRigMapper.h"
#include "game/world/customer/HandCart.h"

namespace {

using engine::GameObject;
using engine::Transform;
using MaterialPtr = std::shared_ptr<engine::Material>;

// The key views a string literal, so it stays valid for the whole run and may be handed out
// without a copy.
struct Look {
    std::string_view key;
    glm::vec4 top;
    glm::vec4 legs;
    glm::vec4 skin;
    glm::vec4 hair;
};

// The size is written out. A seventh row without raising it does not compile, but raising it
// without adding a row leaves an entry with an empty key that would still be registered.
constexpr std::array<Look, 6> kLooks{{
    {"Customer_Casual",
     {0.86f, 0.33f, 0.28f, 1.f},
     {0.24f, 0.32f, 0.52f, 1.f},
     {0.93f, 0.76f, 0.62f, 1.f},
     {0.30f, 0.20f, 0.12f, 1.f}},
    {"Customer_Office",
     {0.90f, 0.90f, 0.93f, 1.f},
     {0.18f, 0.19f, 0.24f, 1.f},
     {0.80f, 0.62f, 0.48f, 1.f},
     {0.12f, 0.10f, 0.09f, 1.f}},
    {"Customer_Student",
     {0.30f, 0.64f, 0.36f, 1.f},
     {0.36f, 0.34f, 0.30f, 1.f},
     {0.62f, 0.44f, 0.32f, 1.f},
     {0.08f, 0.07f, 0.06f, 1.f}},
    {"Customer_Elder",
     {0.56f, 0.46f, 0.66f, 1.f},
     {0.46f, 0.42f, 0.38f, 1.f},
     {0.95f, 0.80f, 0.70f, 1.f},
     {0.85f, 0.85f, 0.85f, 1.f}},
    {"Customer_Sporty",
     {0.98f, 0.74f, 0.16f, 1.f},
     {0.14f, 0.14f, 0.16f, 1.f},
     {0.45f, 0.30f, 0.22f, 1.f},
     {0.20f, 0.12f, 0.06f, 1.f}},
    {"Customer_Parent",
     {0.24f, 0.62f, 0.74f, 1.f},
     {0.52f, 0.40f, 0.28f, 1.f},
     {0.88f, 0.70f, 0.56f, 1.f},
     {0.55f, 0.32f, 0.14f, 1.f}},
}};

// Copies the keys side by side, because a span of string views cannot step over the colours that
// lie between them in the table.
std::array<std::string_view, kLooks.size()> KeyList() {
    std::array<std::string_view, kLooks.size()> keys{};
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        keys[i] = kLooks[i].key;
    }
    return keys;
}

// Filled during static initialisation from a compile-time table, which is ready by then.
const std::array<std::string_view, kLooks.size()> kKeys = KeyList();

// Shared by every figure of every look: a crowd draws them in a few batches.
struct Meshes {
    std::shared_ptr<const engine::Mesh> torso = engine::Meshes::Box({0.44f, 0.56f, 0.26f});
    std::shared_ptr<const engine::Mesh> head = engine::Meshes::Sphere(0.14f, 14, 10);
    std::shared_ptr<const engine::Mesh> hair = engine::Meshes::Box({0.27f, 0.09f, 0.27f});
    std::shared_ptr<const engine::Mesh> arm = engine::Meshes::Box({0.11f, 0.6f, 0.12f});
    std::shared_ptr<const engine::Mesh> leg = engine::Meshes::Box({0.15f, 0.82f, 0.17f});
    std::shared_ptr<const engine::Mesh> foot = engine::Meshes::Box({0.15f, 0.07f, 0.24f});
};

// The meshes are made when the first figure is built, not at program start, and then live until
// exit.
const Meshes& Shared() {
    static const Meshes meshes;
    return meshes;
}

struct Paints {
    MaterialPtr top, legs, skin, hair;
};

// Names the material after look and part, for example "Customer_Casual_Top".
MaterialPtr Paint(std::string_view key, const char* part, const glm::vec4& colour) {
    auto material = engine::Material::Create(std::string(key) + "_" + part);
    material->SetColor(colour);
    return material;
}

Transform* Point(const std::string& name, const glm::vec3& position, Transform& parent) {
    Transform& point = GameObject::Create(name, &parent)->GetTransform();
    point.SetLocalPosition(position);
    return &point;
}

void Draw(const std::string& name, const std::shared_ptr<const engine::Mesh>& mesh, const MaterialPtr& paint,
          const glm::vec3& position, Transform& parent) {
    auto* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(paint);
}

// A limb on its pivot, hanging down from it.
Transform* Limb(const std::string& name, const glm::vec3& pivot,
                const std::shared_ptr<const engine::Mesh>& mesh, float length, const MaterialPtr& paint,
                Transform& parent) {
    Transform* joint = Point(name, pivot, parent);
    // The mesh is centred on its own origin, so it is lowered by half its length to put its top
    // end on the joint. A leg of 0.82 sits at -0.41 and reaches from 0 down to -0.82, so turning
    // the joint swings it from the hip.
    Draw(name + "Mesh", mesh, paint, {0.f, -length * 0.5f, 0.f}, *joint);
    return joint;
}

// Gives each parameter a resting value, so a new figure starts at speed 0 with no flag raised.
void AddAnimator(engine::Animator& animator) {
    animator.AddState({"Idle", 1.f, true});
    animator.AddState({"Picking", 1.3f});
    animator.AddState({"TakeMoney", 0.8f});
    animator.AddState({"Bye", 0.8f});
    animator.SetFloat("Speed", 0.f);
    animator.SetBool("HoldGoods", false);
    animator.SetBool("Think", false);
    animator.SetBool("GiveMoney", false);
    animator.SetBool("Angry", false);
    animator.SetBool("Cheer", false);
}

GameObject* Build(const Look& look, const Paints& paint, Transform* parent) {
    const Meshes& mesh = Shared();
    auto* root = GameObject::Create(std::string(look.key), parent);
    Transform& body = root->GetTransform();
    // The torso spans heights 0.86 to 1.42. Its lower edge meets the hip pivots at 0.86 and the
    // shoulder pivots at 1.38 sit just below its top, so a change of its size or height has to
    // move the pivots as well.
    Draw("Torso", mesh.torso, paint.top, {0.f, 1.14f, 0.f}, body);
    Draw("Head", mesh.head, paint.skin, {0.f, 1.58f, 0.f}, body);
    Draw("Hair", mesh.hair, paint.hair, {0.f, 1.69f, -0.01f}, body);
    Transform* leftLeg = Limb("LegL", {-0.11f, 0.86f, 0.f}, mesh.leg, 0.82f, paint.legs, body);
    Transform* rightLeg = Limb("LegR", {0.11f, 0.86f, 0.f}, mesh.leg, 0.82f, paint.legs, body);
    // The feet hang from the leg joints and swing with them. The hip at 0.86 less 0.82 puts a
    // foot's centre at 0.04, and with a thickness of 0.07 its sole is at 0.005, just above the
    // ground.
    Draw("FootL", mesh.foot, paint.legs, {0.f, -0.82f, 0.04f}, *leftLeg);
    Draw("FootR", mesh.foot, paint.legs, {0.f, -0.82f, 0.04f}, *rightLeg);
    // Half the torso, 0.22, plus half an arm, 0.055, makes 0.275, so pivots at 0.29 leave a gap of
    // 0.015 and the arms do not cut into the body.
    Transform* leftArm = Limb("ArmL", {-0.29f, 1.38f, 0.f}, mesh.arm, 0.6f, paint.top, body);
    Transform* rightArm = Limb("ArmR", {0.29f, 1.38f, 0.f}, mesh.arm, 0.6f, paint.top, body);

    auto* cart = root->AddComponent<HandCart>();
    cart->firstHoldingPosition = TransformRef(Point("HoldFront", {0.f, 1.05f, 0.35f}, body));
    cart->secondHoldingPositions.push_back(TransformRef(Point("HoldLeft", {-0.18f, 1.f, 0.3f}, body)));
    cart->secondHoldingPositions.push_back(TransformRef(Point("HoldRight", {0.18f, 1.f, 0.3f}, body)));
    // Goods spawn at scale 1 under the anchor: the anchor gives them their size in the hands.
    Transform* cartPos = Point("CartPos", {0.f, 1.f, 0.32f}, body);
    // The same number as CartonPrefabs::GoodsScale but written separately, so changing one does
    // not change the other.
    cartPos->SetLocalScale(glm::vec3(0.15f));
    Transform* money = Point("MoneyPos", {0.25f, 1.1f, 0.35f}, body);

    auto* animator = root->AddComponent<engine::Animator>();
    AddAnimator(*animator);
    auto* pose = root->AddComponent<CharacterPose>();
    pose->animator = animator;
    // The pose gets the joints and not the meshes, so that turning one rotates the limb about its
    // shoulder or hip.
    pose->leftArm = TransformRef(leftArm);
    pose->rightArm = TransformRef(rightArm);
    pose->leftLeg = TransformRef(leftLeg);
    pose->rightLeg = TransformRef(rightLeg);

    // Comes last, since it points at the cart, the anchors and the animator made above.
    auto* rig = root->AddComponent<CharacterRigMapper>();
    rig->CustomerCart = cart;
    rig->CartPos = TransformRef(cartPos);
    rig->MoneyPos = TransformRef(money);
    rig->Animator = animator;
    return root;
}

}  // namespace

namespace CharacterPrefabs {

std::span<const std::string_view> Keys() {
    return kKeys;
}

void Register(engine::AssetCatalog& catalog) {
    for (const Look& look : kLooks) {
        const Paints paint{Paint(look.key, "Top", look.top), Paint(look.key, "Legs", look.legs),
                           Paint(look.key, "Skin", look.skin), Paint(look.key, "Hair", look.hair)};
        // The look is captured by reference, which holds because the table has static storage. The
        // paints are local to this loop, so they are captured by value and the stored builder
        // keeps the materials alive.
        catalog.RegisterPrefab(std::string(look.key),
                               [&look, paint](Transform* parent) { return Build(look, paint, parent); });
    }
}

}  // namespace CharacterPrefabs
