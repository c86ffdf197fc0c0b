/*
 * Builds the store scene's decoration, sky, daylight and clock in code. BuildProps creates the
 * Decor object first, because the sign, the room surfaces and the preview cameras find it by name
 * and hang their components on it. The surfaces are flat sprites laid just off the walls, floors
 * and ceilings; they are positioned in world space, and their parent decides what they move and
 * hide with. A decoration component gets its list of renderers first and only then the call that
 * dresses them.
 */
#include "game/content/Store1Day.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/content/Store1Layout.h"
#include "game/world/GameLayers.h"
#include "game/world/clock/GameClock.h"
#include "game/world/daylight/DaylightRoutine.h"
#include "game/world/decoration/DecorCamFixedObject.h"
#include "game/world/decoration/DecorCameraShowcase.h"
#include "game/world/decoration/DecorRenderers.h"
#include "game/world/decoration/DoubleDoor.h"
#include "game/world/decoration/MemeCat.h"
#include "game/world/decoration/StoreName.h"
#include "game/world/decoration/Train.h"
#include "game/world/decoration/TrashBin.h"

namespace {

using engine::GameObject;

// A null parent puts the object at the scene root, so a name that Find doesn't turn up, such as
// the sign's or the railway's, costs the grouping and not the object.
GameObject* Child(const std::string& name, GameObject* parent) {
    return parent ? GameObject::Create(name, &parent->GetTransform()) : GameObject::Create(name);
}

// Each call makes a new material, even under a repeated name, so the sign can change the shader
// and texture of its own without touching another shape.
engine::MeshRenderer* Shape(GameObject* object, std::shared_ptr<const engine::Mesh> mesh,
                            const glm::vec4& colour, const std::string& materialName) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = engine::Material::Create(materialName);
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A decoration surface: a lit sprite of `size` centred at `position`, its drawn face turned by
// `euler` from -z. Surfaces face into the room they dress, so the room's light falls on them.
engine::Ref<engine::SpriteRenderer> Surface(const std::string& name, GameObject* parent,
                                            const glm::vec3& position, const glm::vec3& euler,
                                            const glm::vec2& size) {
    auto* object = Child(name, parent);
    // World coordinates, set after parenting, so a wall's own position doesn't shift the face
    // placed on it.
    object->GetTransform().SetPositionAndRotation(position, engine::math::Euler(euler));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize(size);
    sprite->SetLit(true);
    return engine::Ref<engine::SpriteRenderer>(sprite);
}

using Surfaces = std::vector<engine::Ref<engine::SpriteRenderer>>;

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
    // The three layers step 0.01 toward the street, at -0.085, -0.095 and -0.105, so they don't
    // fight for the same depth. Each is smaller than the one behind it, which leaves a border of
    // that one showing.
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
    // Called by hand because the component was added before its list was filled; any earlier, it
    // would find no renderer to dress.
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
    // Placed at the start of its run, so the train doesn't stand at the railway's origin before
    // its first move.
    trainObject->GetTransform().SetLocalPosition(train->from);
    for (int car = 0; car < 3; ++car) {
        auto* body = Child("Car" + std::to_string(car), trainObject);
        // Cars of 14.6 m every 15 m leave gaps of 0.4, with the middle car on the train's origin.
        // A height of 3.8 centred at 2 keeps them 0.1 above the railway's zero.
        body->GetTransform().SetLocalPosition({-15.f + 15.f * static_cast<float>(car), 2.f, 0.f});
        Shape(body, engine::Meshes::Box({14.6f, 3.8f, 3.f}), {0.78f, 0.18f, 0.16f, 1.f}, "TrainCar");
    }
}

void BuildDoorCatAndBin() {
    auto* door = GameObject::Find(Store1Layout::Door.name);
    // The trigger box added next is 3 m wide and 2.4 high; on this layer it doesn't stop rays
    // aimed through the doorway.
    door->SetLayer(GameLayers::IgnoreRaycast);
    auto* trigger = door->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3.f, 2.4f, 1.2f});
    trigger->SetCenter({0.f, 1.2f, 0.f});
    auto* greeter = door->AddComponent<DoubleDoor>();
    // A mask holds one bit for each layer, so the layer numbers are shifted into bits and joined;
    // a bare layer number would select other layers.
    greeter->detectLayer = engine::LayerMask(1u << GameLayers::Player | 1u << GameLayers::NPC);

    auto* cat = GameObject::Create("MemeCat");
    cat->GetTransform().SetPositionAndRotation({11.65f, 0.95f, 2.25f},
                                               engine::math::Euler({0.f, 180.f, 0.f}));
    auto* body = Child("Body", cat);
    body->GetTransform().SetLocalPosition({0.f, 0.15f, 0.f});
    Shape(body, engine::Meshes::Box({0.35f, 0.3f, 0.2f}), {0.95f, 0.62f, 0.3f, 1.f}, "Cat");
    auto* animator = cat->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 1.f, true});
    // The meme: the cat hops on the counter, then sits again.
    engine::AnimatorState meme("Meme", 1.5f);
    engine::Transform* bodyTransform = &body->GetTransform();
    // The rest position is captured once, at build time. A jump still running is completed first
    // and the new one lands on that same spot, so repeated triggers can't make the cat drift.
    // Three hops take 1.2 of the state's 1.5, which leaves 0.3 of sitting. The raw pointer is good
    // for as long as the body, a child of the animated cat, exists.
    meme.onEnter = [bodyTransform, rest = bodyTransform->LocalPosition()] {
        engine::TweenManager& tweens = engine::Engine::Current().Tweens();
        tweens.Complete(bodyTransform);
        tweens.LocalJump(*bodyTransform, rest, 0.12f, 3, 1.2f).SetTarget(bodyTransform);
    };
    animator->AddState(std::move(meme));
    auto* memeCat = cat->AddComponent<MemeCat>();
    memeCat->animator = animator;

    auto* place = GameObject::Find(Store1Layout::TrashBin.name);
    // Store1Cartons looks this object up by the name TrashBin to add its press box, so the name
    // has to stay the same in both places.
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

// Which way a wall face's drawn side looks.
enum class Facing { PlusX, MinusX, PlusZ, MinusZ };

// The turn that brings a drawn face from -z to the wanted side: none for MinusZ, half a turn for
// PlusZ, a quarter turn either way for the x sides. MinusZ leaves the switch and takes the final
// return, which also covers a value outside the enum.
glm::vec3 FaceEuler(Facing facing) {
    switch (facing) {
        case Facing::PlusX:
            return {0.f, -90.f, 0.f};
        case Facing::MinusX:
            return {0.f, 90.f, 0.f};
        case Facing::PlusZ:
            return {0.f, 180.f, 0.f};
        case Facing::MinusZ:
            break;
    }
    return {0.f, 0.f, 0.f};
}

// Keeps a surface off the face it dresses.
constexpr float kLift = 0.01f;

// A wall face in the plane x = `plane` (PlusX, MinusX) or z = `plane`, spanning a0..a1 along the
// wall and y0..y1.
engine::Ref<engine::SpriteRenderer> WallFace(const std::string& name, GameObject* parent, Facing facing,
                                             float plane, float a0, float a1, float y0, float y1) {
    // A wall that looks along x runs along z, so a0..a1 are z values for it and x values for the
    // others. With a0 = 10, a1 = 14 and y from 0 to 3, the centre is 12 along the wall and 1.5 up,
    // and the sprite is 4 x 3. The plane is used as given; callers add kLift themselves.
    const bool alongZ = facing == Facing::PlusX || facing == Facing::MinusX;
    const float a = (a0 + a1) * 0.5f;
    const float y = (y0 + y1) * 0.5f;
    const glm::vec3 centre = alongZ ? glm::vec3(plane, y, a) : glm::vec3(a, y, plane);
    return Surface(name, parent, centre, FaceEuler(facing), {a1 - a0, y1 - y0});
}

// A hole in a wall face: a0..a1 along the wall, y0..y1.
struct Opening {
    float a0;
    float a1;
    float y0;
    float y1;
};

// A wall face around its openings (in order along the wall): the full-height pieces between
// them and the pieces below and above each.
void FaceAround(Surfaces& out, const std::string& name, GameObject* parent, Facing facing, float plane,
                float a0, float a1, float y0, float y1, const std::vector<Opening>& openings) {
    // Openings must be sorted and must not overlap, since `at` simply moves to the end of the last
    // one. For a wall from 9.7, 5 high, with a window at 10.5..14 and 0.9..2.4, the pieces are
    // 9.7..10.5 at full height, then 0..0.9 below and 2.4..5 above the window, then the rest from
    // 14.
    int piece = 0;
    auto add = [&](float b0, float b1, float z0, float z1) {
        // Drops pieces without area: a door that starts at y0 leaves nothing below it. The number
        // in the name advances only for pieces that are made, so the names have no gaps.
        if (b1 - b0 > 1e-3f && z1 - z0 > 1e-3f) {
            out.push_back(
                WallFace(name + "_" + std::to_string(piece++), parent, facing, plane, b0, b1, z0, z1));
        }
    };
    float at = a0;
    for (const Opening& hole : openings) {
        add(at, hole.a0, y0, y1);
        add(hole.a0, hole.a1, y0, hole.y0);
        add(hole.a0, hole.a1, hole.y1, y1);
        at = hole.a1;
    }
    add(at, a1, y0, y1);
}

// A floor (facing up) or ceiling (facing down) piece over x0..x1, z0..z1 at height y.
engine::Ref<engine::SpriteRenderer> Flat(const std::string& name, GameObject* parent, bool up, float y,
                                         float x0, float x1, float z0, float z1) {
    // Pitched a quarter turn, the sprite keeps its width along x, and its height comes to lie
    // along z.
    return Surface(name, parent, {(x0 + x1) * 0.5f, y, (z0 + z1) * 0.5f}, {up ? 90.f : -90.f, 0.f, 0.f},
                   {x1 - x0, z1 - z0});
}

// The floor or ceiling of each room, and the strips under the expansion walls between them.
Surfaces RoomFlats(const std::string& prefix, GameObject* parent, bool up, float y) {
    Surfaces flats;
    const std::pair<const char*, const Store1Layout::Box*> rooms[] = {{"A", &Store1Layout::RoomA},
                                                                      {"B", &Store1Layout::RoomB},
                                                                      {"C", &Store1Layout::RoomC},
                                                                      {"D", &Store1Layout::RoomD}};
    for (const auto& [room, box] : rooms) {
        flats.push_back(Flat(prefix + room, parent, up, y, box->min.x, box->max.x, box->min.z, box->max.z));
    }
    const Store1Layout::Box& inside = Store1Layout::Interior;
    const float seamX0 = Store1Layout::RoomA.max.x;
    const float seamX1 = Store1Layout::RoomB.min.x;
    const float seamZ0 = Store1Layout::RoomA.max.z;
    const float seamZ1 = Store1Layout::RoomC.min.z;
    // Each strip runs the full length of the interior, so the two cross in the square between the
    // four rooms; the column stands there and covers the overlap.
    flats.push_back(Flat(prefix + "Seams", parent, up, y, seamX0, seamX1, inside.min.z, inside.max.z));
    flats.push_back(Flat(prefix + "Seams_1", parent, up, y, inside.min.x, inside.max.x, seamZ0, seamZ1));
    return flats;
}

// Every inner face of the store: the outer walls' inner sides, both sides of each expansion wall
// (on the wall, so they go when it hides) and the column's four sides.
Surfaces InnerWalls(GameObject* decor) {
    const float top = Store1Layout::CeilingHeight;
    const Store1Layout::Box& inside = Store1Layout::Interior;
    // The lift goes in the direction the face looks: added for PlusX and PlusZ, subtracted for
    // MinusX and MinusZ. With the wrong sign the sprite would be buried in the wall.
    Surfaces walls{
        WallFace("IW_West", decor, Facing::PlusX, inside.min.x + kLift, inside.min.z, inside.max.z, 0.f, top),
        WallFace("IW_East", decor, Facing::MinusX, inside.max.x - kLift, inside.min.z, inside.max.z, 0.f,
                 top),
        WallFace("IW_Back", decor, Facing::MinusZ, inside.max.z - kLift, inside.min.x, inside.max.x, 0.f,
                 top),
    };
    const float gapX0 = Store1Layout::RoomA.max.x;  // the west side of Wall_Exp1 and the column
    const float gapX1 = Store1Layout::RoomB.min.x;
    const float gapZ0 = Store1Layout::RoomA.max.z;  // the south side of Wall_Exp2 and the column
    const float gapZ1 = Store1Layout::RoomC.min.z;
    const Store1Layout::Box& door = Store1Layout::DoorGap;
    constexpr float kWindowBottom = 0.9f;
    constexpr float kWindowTop = 2.4f;
    const float front = inside.min.z + kLift;
    // The window spans and heights are repeated in OuterWalls and must be changed there too, or
    // the two sides of the wall would leave different holes. The front is split at gapX0 into
    // faces for the A side and faces for the B side.
    FaceAround(walls, "IW_FrontA", decor, Facing::PlusZ, front, inside.min.x, gapX0, 0.f, top,
               {{10.5f, 14.f, kWindowBottom, kWindowTop},
                {door.min.x, door.max.x, 0.f, door.max.y},
                {18.f, 21.5f, kWindowBottom, kWindowTop}});
    FaceAround(walls, "IW_FrontB", decor, Facing::PlusZ, front, gapX0, inside.max.x, 0.f, top,
               {{23.f, 29.5f, kWindowBottom, kWindowTop}});

    auto* exp1 = GameObject::Find("Wall_Exp1");
    walls.push_back(
        WallFace("IW_Exp1_A", exp1, Facing::MinusX, gapX0 - kLift, inside.min.z, gapZ0, 0.f, top));
    walls.push_back(WallFace("IW_Exp1_B", exp1, Facing::PlusX, gapX1 + kLift, inside.min.z, gapZ0, 0.f, top));
    auto* exp2 = GameObject::Find("Wall_Exp2");
    walls.push_back(
        WallFace("IW_Exp2_A", exp2, Facing::MinusZ, gapZ0 - kLift, inside.min.x, gapX0, 0.f, top));
    walls.push_back(WallFace("IW_Exp2_C", exp2, Facing::PlusZ, gapZ1 + kLift, inside.min.x, gapX0, 0.f, top));
    // Wall_Exp3 has two arms, one along x between rooms B and D and one along z between C and D,
    // so four faces go with it.
    auto* exp3 = GameObject::Find("Wall_Exp3");
    walls.push_back(
        WallFace("IW_Exp3_B", exp3, Facing::MinusZ, gapZ0 - kLift, gapX1, inside.max.x, 0.f, top));
    walls.push_back(WallFace("IW_Exp3_D", exp3, Facing::PlusZ, gapZ1 + kLift, gapX1, inside.max.x, 0.f, top));
    walls.push_back(
        WallFace("IW_Exp3_C", exp3, Facing::MinusX, gapX0 - kLift, gapZ1, inside.max.z, 0.f, top));
    walls.push_back(
        WallFace("IW_Exp3_D2", exp3, Facing::PlusX, gapX1 + kLift, gapZ1, inside.max.z, 0.f, top));

    // On Decor and not on an expansion wall, so the column stays dressed when those walls are
    // hidden.
    walls.push_back(WallFace("IW_Column_W", decor, Facing::MinusX, gapX0 - kLift, gapZ0, gapZ1, 0.f, top));
    walls.push_back(WallFace("IW_Column_E", decor, Facing::PlusX, gapX1 + kLift, gapZ0, gapZ1, 0.f, top));
    walls.push_back(WallFace("IW_Column_S", decor, Facing::MinusZ, gapZ0 - kLift, gapX0, gapX1, 0.f, top));
    walls.push_back(WallFace("IW_Column_N", decor, Facing::PlusZ, gapZ1 + kLift, gapX0, gapX1, 0.f, top));
    return walls;
}

// The street side of the front wall, round the door and the windows.
Surfaces OuterWalls(GameObject* decor) {
    constexpr float kTop = 5.f;
    constexpr float kWindowBottom = 0.9f;
    constexpr float kWindowTop = 2.4f;
    // The face looks toward -z, so the lift is subtracted: -0.3 becomes -0.31, just on the street
    // side of the wall.
    const float face = -0.3f - kLift;
    const Store1Layout::Box& door = Store1Layout::DoorGap;
    Surfaces walls;
    FaceAround(walls, "OW_FacadeW", decor, Facing::MinusZ, face, 9.7f, door.min.x, 0.f, kTop,
               {{10.5f, 14.f, kWindowBottom, kWindowTop}});
    walls.push_back(
        WallFace("OW_FacadeLintel", decor, Facing::MinusZ, face, door.min.x, door.max.x, door.max.y, kTop));
    FaceAround(walls, "OW_FacadeE", decor, Facing::MinusZ, face, door.max.x, 30.3f, 0.f, kTop,
               {{18.f, 21.5f, kWindowBottom, kWindowTop}, {23.f, 29.5f, kWindowBottom, kWindowTop}});
    return walls;
}

// The store's surfaces in every room and on the facade, dressed by the decoration renderers.
void BuildDecorSurfaces() {
    auto* decor = GameObject::Find("Decor");
    auto* floors = decor->AddComponent<FloorWallRender>();
    floors->renderers = RoomFlats("FL_", decor, true, 0.003f);
    // The floor takes the sun and the fill light together: toned down, it shows its row's colour at
    // noon, and the tiles beneath show through a little.
    for (auto& floor : floors->renderers) {
        floor->SetColor({0.72f, 0.72f, 0.72f, 0.85f});
    }
    auto* ceilings = decor->AddComponent<CeilingWallRender>();
    ceilings->renderers = RoomFlats("CE_", decor, false, Store1Layout::CeilingHeight - 0.005f);
    auto* inner = decor->AddComponent<InnerWallRender>();
    inner->renderers = InnerWalls(decor);
    auto* outer = decor->AddComponent<OuterWallRender>();
    outer->renderers = OuterWalls(decor);
    floors->OnEnableSelectProduct();
    ceilings->OnEnableSelectProduct();
    inner->OnEnableSelectProduct();
    outer->OnEnableSelectProduct();
}

// The decoration shop's preview cameras, one a category, each with a stand point under it.
void BuildShowcase() {
    // One value a view, in the order of DecorViews and read by the same index, so a view added
    // there needs its value here.
    constexpr float kFieldOfView[] = {60.f, 50.f, 60.f, 60.f, 45.f};
    auto* decor = GameObject::Find("Decor");
    auto* showcase = decor->AddComponent<DecorCameraShowcase>();
    const auto views = Store1Layout::DecorViews();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Store1Layout::View& view = views[i];
        auto* holder = Child("Cam_" + std::string(view.name), decor);
        holder->GetTransform().SetPosition(view.eye);
        holder->GetTransform().LookAt(view.lookAt);
        auto* camera = Child("VCam", holder)->AddComponent<engine::VirtualCamera>();
        camera->SetFieldOfView(kFieldOfView[i]);
        camera->SetPriority(0);
        auto* stand = GameObject::Create("Stand");
        stand->GetTransform().SetPosition({view.eye.x, 0.f, view.eye.z});
        // Placed in world space before it joins the tilted holder, so that it lies on the floor
        // straight under the eye; this relies on SetParent keeping the world position.
        stand->GetTransform().SetParent(&holder->GetTransform());
        auto* fixed = holder->AddComponent<DecorCamFixedObject>();
        fixed->preSetUpCam = camera;
        fixed->defaultPlayerStandingPosition =
            engine::Ref<engine::Transform>::Of(stand, &stand->GetTransform());
        showcase->allCameras.emplace_back(fixed);
    }
}

}  // namespace

namespace Store1Day {

void BuildProps() {
    GameObject::Create("Decor");
    BuildSign();
    BuildTrain();
    BuildDoorCatAndBin();
    BuildDecorSurfaces();
    BuildShowcase();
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
    // The Sun has to be in the scene by now, as its light is looked up here once.
    routine->mainLight = GameObject::Find("Sun")->GetComponent<engine::Light>();
    // Both gradients have their keys at 0, 0.5 and 1, so for the same input light and sky reach
    // their matching colours together: dark blue, then orange, then near white for the light and
    // bright blue for the sky.
    routine->mainLightColor = ColorGradient(
        {{0.f, {0.30f, 0.36f, 0.55f}}, {0.5f, {0.95f, 0.62f, 0.40f}}, {1.f, {1.00f, 0.96f, 0.88f}}});
    routine->skyColor = ColorGradient(
        {{0.f, {0.04f, 0.06f, 0.14f}}, {0.5f, {0.85f, 0.50f, 0.35f}}, {1.f, {0.52f, 0.74f, 0.96f}}});
    // The same material object the sphere draws with, so a colour the routine sets on it shows on
    // the sky.
    routine->skyMaterial = sky;
}

// Comes after Store1Cartons::Build, which has to see the first launch before it is marked.
void BuildClock() {
    GameObject::Create("GameClock")->AddComponent<GameClock>();
}

}  // namespace Store1Day
