/*
 * Builds the first store's whole scene in code, as boxes, lights and marker objects placed in
 * world metres. Store1Scene::Build sets up the physics layers and then runs the build steps in a
 * fixed order. The box helpers stack up: Visual draws, Solid adds a collider on a layer, and Wall
 * adds a navmesh source that blocks walking. Street and shell share one Palette, whose two
 * textures are named by string and registered in BuildLights. Later steps take what earlier ones
 * return: the banner goes to the HUD, the floor grid to the spawner, and the spawner to the staff
 * and the shipping panel.
 */
#include "game/content/Store1Scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RgbaImage.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AdUnitsPrefab.h"
#include "game/content/ControlPanelPrefab.h"
#include "game/content/PlayerPrefab.h"
#include "game/content/PopupsPrefab.h"
#include "game/content/ShippingOrderPanelPrefab.h"
#include "game/content/Store1Cartons.h"
#include "game/content/Store1Day.h"
#include "game/content/Store1Furniture.h"
#include "game/content/Store1Layout.h"
#include "game/content/Store1Spawner.h"
#include "game/content/Store1Staff.h"
#include "game/content/Store1Walkers.h"
#include "game/content/Store1Wallet.h"
#include "game/content/ToastManagerPrefab.h"
#include "game/content/TopBarPrefab.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/BannerClearance.h"
#include "game/ui/controlpanel/ControlPanel.h"
#include "game/world/GameLayers.h"
#include "game/world/spawner/Spawner.h"

namespace {

using engine::GameObject;
using engine::Material;
using Box = Store1Layout::Box;
using MaterialPtr = std::shared_ptr<Material>;

// Takes its bounds in pairs per axis and regroups them into two corners. Nothing is sorted, so the
// lower bound must come first in each pair; swapped ones would give a negative Size().
constexpr Box B(float x0, float x1, float y0, float y1, float z0, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

// Higher than the ceiling slab, which ends at 3.7, so the facade hides the slab's edge from the
// street.
constexpr float kFacadeTop = 5.f;
constexpr float kWindowBottom = 0.9f;
constexpr float kWindowTop = 2.4f;
// The facade's street face; its inner face is z 0. It matches DoorGap.min.z, so the drawn wall is
// as deep as the door gap.
constexpr float kFacadeBack = -0.3f;

// These keys tie the palette's materials to the images that BuildLights registers; both sides must
// use the same string.
constexpr const char* kFloorTexture = "store1:floor";
constexpr const char* kPavingTexture = "store1:paving";

// A square tile pattern: `cells` tiles a side with a one-pixel grout line between them.
engine::RgbaImage Tiles(int cells, glm::u8vec4 tile, glm::u8vec4 alternate, glm::u8vec4 grout) {
    constexpr int kSide = 64;
    engine::RgbaImage image(kSide, kSide, tile);
    // Integer division, so `cells` must lie between 1 and 64: zero would divide by zero here, and
    // more than 64 would make the cell 0 and break the remainders below.
    const int cell = kSide / cells;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Grout takes only the first row and column of each cell, so when the image repeats,
            // neighbouring tiles still have a single line between them.
            if (x % cell == 0 || y % cell == 0) {
                image.Set(x, y, grout);
            } else if ((x / cell + y / cell) % 2 == 1) {
                // With 2 cells the cell is 32 pixels: pixel (40, 10) is in cell (1, 0), whose sum
                // is odd, so it takes the alternate colour. With 1 cell the sum is always 0 and
                // this is never reached.
                image.Set(x, y, alternate);
            }
        }
    }
    return image;
}

MaterialPtr Paint(const std::string& name, const glm::vec4& colour) {
    auto material = Material::Create(name);
    material->SetColor(colour);
    return material;
}

MaterialPtr Textured(const std::string& name, const char* texture, const glm::vec2& tiling) {
    auto material = Material::Create(name);
    material->SetMainTexture(texture);
    material->SetMainTextureScale(tiling);
    return material;
}

struct Palette {
    // The tiling of the floor and the two sidewalks equals the size in metres of the slab each
    // covers, here 20.6 by 16.3. When a slab is resized, its tiling has to change with it or the
    // tiles stretch.
    MaterialPtr storeFloor = Textured("StoreFloor", kFloorTexture, {20.6f, 16.3f});
    MaterialPtr sidewalk = Textured("Sidewalk", kPavingTexture, {110.f, 5.3f});
    MaterialPtr farSidewalk = Textured("FarSidewalk", kPavingTexture, {110.f, 3.f});
    MaterialPtr road = Paint("Road", {0.24f, 0.25f, 0.27f, 1.f});
    MaterialPtr roadLine = Paint("RoadLine", {0.92f, 0.9f, 0.8f, 1.f});
    MaterialPtr railBed = Paint("RailBed", {0.45f, 0.4f, 0.35f, 1.f});
    MaterialPtr rail = Paint("Rail", {0.55f, 0.56f, 0.6f, 1.f});
    MaterialPtr alley = Paint("Alley", {0.5f, 0.5f, 0.52f, 1.f});
    MaterialPtr facade = Paint("Facade", {0.16f, 0.45f, 0.42f, 1.f});
    MaterialPtr innerWall = Paint("InnerWall", {0.93f, 0.9f, 0.82f, 1.f});
    MaterialPtr expansionWall = Paint("ExpansionWall", {0.8f, 0.8f, 0.78f, 1.f});
    MaterialPtr column = Paint("Column", {0.6f, 0.6f, 0.62f, 1.f});
    MaterialPtr ceiling = Paint("Ceiling", {0.95f, 0.95f, 0.93f, 1.f});
    MaterialPtr glass = Paint("Glass", {0.55f, 0.75f, 0.85f, 0.3f});
    MaterialPtr frame = Paint("Frame", {0.2f, 0.22f, 0.24f, 1.f});
    MaterialPtr doorMat = Paint("DoorMat", {0.3f, 0.2f, 0.15f, 1.f});
    MaterialPtr bayPaint = Paint("BayPaint", {0.95f, 0.78f, 0.2f, 1.f});
    MaterialPtr fence = Paint("Fence", {0.35f, 0.42f, 0.35f, 1.f});
    MaterialPtr bench = Paint("Bench", {0.55f, 0.36f, 0.2f, 1.f});
    MaterialPtr neighbourW = Paint("NeighbourW", {0.55f, 0.3f, 0.25f, 1.f});
    MaterialPtr neighbourE = Paint("NeighbourE", {0.9f, 0.82f, 0.62f, 1.f});
    MaterialPtr block = Paint("Block", {0.62f, 0.58f, 0.55f, 1.f});
    MaterialPtr shutter = Paint("Shutter", {0.5f, 0.52f, 0.55f, 1.f});
    MaterialPtr awning = Paint("Awning", {0.75f, 0.2f, 0.2f, 1.f});
    // Unlit, so the lamp panels show their own brightness whatever light falls on them; they carry
    // no light of their own.
    MaterialPtr lamp = Material::Create("CeilingLamp", engine::ShaderKind::Unlit);
    std::vector<MaterialPtr> backdrop{Paint("Backdrop0", {0.7f, 0.62f, 0.55f, 1.f}),
                                      Paint("Backdrop1", {0.55f, 0.6f, 0.68f, 1.f}),
                                      Paint("Backdrop2", {0.78f, 0.72f, 0.6f, 1.f})};
};

GameObject* Object(const std::string& name, engine::Transform* parent = nullptr) {
    return parent ? GameObject::Create(name, parent) : GameObject::Create(name);
}

// Drawn only.
GameObject* Visual(const std::string& name, const Box& box, const MaterialPtr& material,
                   engine::Transform* parent = nullptr) {
    auto* object = Object(name, parent);
    // Boxes are given in world coordinates even under a parent, so the parent must already stand
    // in its final place when its children are made.
    object->GetTransform().SetPosition(box.Center());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Box(box.Size()));
    renderer->SetSharedMaterial(material);
    return object;
}

// A static box collider on `layer`, drawn with `material` unless it is null.
GameObject* Solid(const std::string& name, const Box& box, int layer, const MaterialPtr& material,
                  engine::Transform* parent = nullptr) {
    auto* object = material ? Visual(name, box, material, parent) : Object(name, parent);
    // Repeats what Visual did when there is a material, but an undrawn object gets its position
    // only here.
    object->GetTransform().SetPosition(box.Center());
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(box.Size());
    return object;
}

// A solid wall that the navmesh also keeps clear of.
GameObject* Wall(const std::string& name, const Box& box, const MaterialPtr& material,
                 engine::Transform* parent = nullptr) {
    auto* object = Solid(name, box, GameLayers::Obstacle, material, parent);
    auto* source = object->AddComponent<engine::NavMeshSource>();
    source->SetSize(box.Size());
    // The source has the collider's full size, so agents are kept out of the same volume that
    // stops bodies.
    source->SetArea(engine::NavArea::NotWalkable);
    return object;
}

// Adds only a navmesh source, with no mesh and no collider: it affects where agents may walk and
// nothing else.
void NavSource(const std::string& name, const Box& box, engine::NavArea area, engine::Transform* parent) {
    auto* object = Object(name, parent);
    object->GetTransform().SetPosition(box.Center());
    auto* source = object->AddComponent<engine::NavMeshSource>();
    source->SetSize(box.Size());
    source->SetArea(area);
}

GameObject* Marker(const Store1Layout::Place& place, engine::Transform* parent = nullptr) {
    auto* object = Object(std::string(place.name), parent);
    // Only the yaw turns a marker, so each one stays upright and its forward is the way the place
    // faces.
    object->GetTransform().SetPositionAndRotation(place.position, engine::math::Euler({0.f, place.yaw, 0.f}));
    return object;
}

void BuildStreet(const Palette& paint) {
    // One slab under the whole outdoor area; the paving, road and rail bed are drawn on top of it.
    auto* ground =
        Solid("Ground_Outdoor", B(-40.f, 70.f, -0.2f, 0.f, -30.f, 0.f), GameLayers::Ground, nullptr);
    auto* groundT = &ground->GetTransform();
    // The four strips share the slab's depth and meet edge to edge at z -5.3, -12.3 and -15.3.
    // Their tops are all at y 0 and none overlap, so no two surfaces fight for the same pixels.
    Visual("Sidewalk", B(-40.f, 70.f, -0.2f, 0.f, -5.3f, 0.f), paint.sidewalk, groundT);
    Visual("Road", B(-40.f, 70.f, -0.2f, 0.f, -12.3f, -5.3f), paint.road, groundT);
    Visual("Sidewalk_Far", B(-40.f, 70.f, -0.2f, 0.f, -15.3f, -12.3f), paint.farSidewalk, groundT);
    Visual("RailBed", B(-40.f, 70.f, -0.2f, 0.f, -30.f, -15.3f), paint.railBed, groundT);
    for (int i = 0; i < 14; ++i) {
        // Dashes of 4 m with 4 m gaps: the first covers x -38 to -34 and the last, at i = 13,
        // covers 66 to 70, ending with the slab. They lie along the road's middle, z -8.8, and are
        // raised 1 cm to show above it.
        const float x = -38.f + 8.f * static_cast<float>(i);
        Visual("RoadLine" + std::to_string(i), B(x, x + 4.f, 0.f, 0.01f, -8.9f, -8.7f), paint.roadLine,
               groundT);
    }
    // The alley floors carry on from the outdoor slab, which ends at z 0; without them there would
    // be no ground behind the building line there.
    Solid("Ground_AlleyW", B(-30.f, -8.f, -0.2f, 0.f, 0.f, 12.f), GameLayers::Ground, paint.alley);
    Solid("Ground_AlleyE", B(38.f, 60.f, -0.2f, 0.f, 0.f, 12.f), GameLayers::Ground, paint.alley);

    // This closed box holds the origin, where WalkerSpawn is, so walkers that appear there are out
    // of sight. Its east side touches the store's outer wall at x 9.7.
    auto* neighbourW =
        Solid("NeighbourW", B(-8.f, 9.7f, 0.f, 7.f, -1.3f, 16.3f), GameLayers::Obstacle, paint.neighbourW);
    Visual("Shutter", B(0.f, 6.f, 0.f, 2.8f, -1.35f, -1.3f), paint.shutter, &neighbourW->GetTransform());
    auto* neighbourE =
        Solid("NeighbourE", B(30.3f, 38.f, 0.f, 6.f, -1.3f, 16.3f), GameLayers::Obstacle, paint.neighbourE);
    Visual("Awning", B(31.f, 37.5f, 2.6f, 2.8f, -2.5f, -1.3f), paint.awning, &neighbourE->GetTransform());
    Visual("CafeWindow", B(31.5f, 37.f, 0.9f, 2.4f, -1.33f, -1.3f), paint.glass, &neighbourE->GetTransform());
    Solid("BlockWW", B(-30.f, -12.f, 0.f, 8.f, -1.3f, 8.f), GameLayers::Obstacle, paint.block);
    Solid("BlockEE", B(42.f, 60.f, 0.f, 8.f, -1.3f, 8.f), GameLayers::Obstacle, paint.block);
    Solid("BackBlockW", B(-30.f, -8.f, 0.f, 8.f, 12.f, 20.f), GameLayers::Obstacle, paint.block);
    Solid("BackBlockE", B(38.f, 60.f, 0.f, 8.f, 12.f, 20.f), GameLayers::Obstacle, paint.block);
    auto* backdrop = Object("OppositeBackdrop");
    const float heights[] = {9.f, 12.f, 7.f, 11.f, 8.f};
    for (int i = 0; i < 5; ++i) {
        // Five blocks of 22 m fill the street's 110 m without a gap, from -40 to 70. The loop
        // count must match the heights above; the paints wrap round by themselves, giving 0, 1, 2,
        // 0, 1.
        const float x = -40.f + 22.f * static_cast<float>(i);
        Solid("Backdrop" + std::to_string(i), B(x, x + 22.f, 0.f, heights[i], -34.f, -24.f),
              GameLayers::Obstacle, paint.backdrop[static_cast<std::size_t>(i) % paint.backdrop.size()],
              &backdrop->GetTransform());
    }
    Solid("Fence", B(-40.f, 70.f, 0.f, 1.2f, -16.1f, -15.9f), GameLayers::Obstacle, paint.fence);

    // The train's parent; the rails are local to it.
    auto* railway = Object("Railway");
    // The parent is moved before the rails are added, since they are placed in world coordinates:
    // their centres land at z -20.22 and -18.78.
    railway->GetTransform().SetPosition({0.f, 0.f, -19.5f});
    for (const float side : {-0.72f, 0.72f}) {
        Visual(side < 0.f ? "RailS" : "RailN",
               B(-40.f, 70.f, 0.f, 0.15f, -19.5f + side - 0.04f, -19.5f + side + 0.04f), paint.rail,
               &railway->GetTransform());
    }

    // Stop the player, not walkers, at the alley mouths.
    Solid("PlayerBlock_W", B(-8.3f, -8.f, 0.f, 3.f, -16.f, -1.3f), GameLayers::PlayerBlock, nullptr);
    // Both blocks run from the fence at z -16 to the neighbours' fronts at z -1.3, which leaves
    // the stretch between x -8 and 38. They have no material, so they are not seen.
    Solid("PlayerBlock_E", B(38.f, 38.3f, 0.f, 3.f, -16.f, -1.3f), GameLayers::PlayerBlock, nullptr);
    auto* bench =
        Solid("Bench", B(-0.8f, 0.8f, 0.f, 0.45f, -0.25f, 0.25f), GameLayers::Obstacle, paint.bench);
    // The bench was made around the origin in x and z so that it can be turned about its own
    // middle. It is 0.45 high, so a centre at y 0.225 puts its underside on the ground.
    bench->GetTransform().SetPositionAndRotation({34.f, 0.225f, -1.7f},
                                                 engine::math::Euler({0.f, 180.f, 0.f}));
}

// A front wall piece between xMin and xMax with glass windows cut into it. The collider stays one
// solid box; the drawn wall goes round the windows, with a lining of the inner colour inside.
void FacadePiece(const std::string& name, float xMin, float xMax, float yMin,
                 const std::vector<glm::vec2>& windows, const Palette& paint) {
    // No material here, so the box itself is not drawn. It still blocks bodies and agents over its
    // whole length, which is why nobody can pass through the windows.
    auto* piece = Wall(name, B(xMin, xMax, yMin, kFacadeTop, kFacadeBack, 0.f), nullptr);
    auto* parent = &piece->GetTransform();
    // Splits the wall's depth: the facade colour fills z -0.3 to -0.05 and the lining the last 5
    // cm up to the room.
    constexpr float kLining = -0.05f;
    int part = 0;
    auto drawn = [&](float x0, float x1, float y0, float y1) {
        // The shared counter keeps the names under one piece distinct. Each window uses three
        // numbers, so the first pane is Glass3 and the second Glass6.
        const std::string suffix = std::to_string(part++);
        Visual("Outer" + suffix, B(x0, x1, y0, y1, kFacadeBack, kLining), paint.facade, parent);
        // The lining stops at the ceiling, where the store's inside ends.
        if (y0 < Store1Layout::CeilingHeight) {
            // A part that crosses the ceiling is cut: above a window the outer wall runs from 2.4
            // to 5, but the lining only from 2.4 to 3.5.
            Visual("Inner" + suffix, B(x0, x1, y0, std::min(y1, Store1Layout::CeilingHeight), kLining, 0.f),
                   paint.innerWall, parent);
        }
    };
    if (windows.empty()) {
        drawn(xMin, xMax, yMin, kFacadeTop);
        return;
    }
    // Marks how far the wall has been drawn. Windows must therefore come from west to east,
    // without overlap and inside the piece. Facade_E gets wall from 17.5 to 18, a window to 21.5,
    // wall to 23, a window to 29.5, and the rest after the loop.
    float x = xMin;
    for (const glm::vec2& window : windows) {
        drawn(x, window.x, yMin, kFacadeTop);
        drawn(window.x, window.y, yMin, kWindowBottom);
        drawn(window.x, window.y, kWindowTop, kFacadeTop);
        // The pane is 4 cm thick and sits in the middle of the wall's depth, at z -0.15.
        Visual("Glass" + std::to_string(part),
               B(window.x, window.y, kWindowBottom, kWindowTop, -0.17f, -0.13f), paint.glass, parent);
        // The sill sticks out 5 cm past the wall on both sides, and its top is level with the
        // window's lower edge.
        Visual("Sill" + std::to_string(part),
               B(window.x, window.y, kWindowBottom - 0.05f, kWindowBottom, -0.35f, 0.05f), paint.frame,
               parent);
        x = window.y;
    }
    drawn(x, xMax, yMin, kFacadeTop);
}

void BuildStoreShell(const Palette& paint) {
    Solid("Ground_Store", B(9.7f, 30.3f, -0.2f, 0.f, 0.f, 16.3f), GameLayers::Ground, paint.storeFloor);

    // The front is three pieces round DoorGap, taking their ends from it, so moving the gap moves
    // the wall with it. The window ranges and the door's leaves, frame and mat have their own x
    // numbers and would have to be moved by hand.
    FacadePiece("Facade_W", 9.7f, Store1Layout::DoorGap.min.x, 0.f, {{10.5f, 14.f}}, paint);
    FacadePiece("Facade_Lintel", Store1Layout::DoorGap.min.x, Store1Layout::DoorGap.max.x,
                Store1Layout::DoorGap.max.y, {}, paint);
    FacadePiece("Facade_E", Store1Layout::DoorGap.max.x, 30.3f, 0.f, {{18.f, 21.5f}, {23.f, 29.5f}}, paint);

    const float top = Store1Layout::CeilingHeight;
    Wall("Wall_West", B(9.7f, 10.f, 0.f, top, 0.f, 16.3f), paint.innerWall);
    Wall("Wall_East", B(30.f, 30.3f, 0.f, top, 0.f, 16.3f), paint.innerWall);
    Wall("Wall_Back", B(9.7f, 30.3f, 0.f, top, 16.f, 16.3f), paint.innerWall);
    // Reaches into the facade but stops 2 cm short of its street face, so it closes the joint over
    // the lining without showing outside.
    Solid("Ceiling", B(9.7f, 30.3f, top, top + 0.2f, -0.28f, 16.3f), GameLayers::Obstacle, paint.ceiling);
    for (const float x : {13.f, 19.f, 26.f}) {
        for (const float z : {3.f, 8.f, 13.f}) {
            Visual("CeilingLamp", B(x - 0.6f, x + 0.6f, top - 0.03f, top, z - 0.2f, z + 0.2f), paint.lamp);
        }
    }
    // Stands where the four rooms meet, and the expansion walls end at its faces. It is a Wall and
    // not part of any of them, so it stays solid and blocked for agents after they are gone.
    Wall("Column_P0", B(22.f, 22.3f, 0.f, top, 10.f, 10.3f), paint.column);

    // The expansion walls, in the order the expansions open them. The navmesh is cut around each
    // while it stands, so hiding one opens its room to agents.
    auto expansionWall = [&](const std::string& name, const std::vector<Box>& boxes) {
        // An empty holder carries the wall's name and its boxes are children, so a wall of several
        // boxes can be switched as one object.
        auto* wall = Object(name);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Solid and not Wall, because Wall's source would mark the area not walkable by
            // itself; here the block on agents comes from the obstacle on each box.
            auto* part = Solid("Box" + std::to_string(i), boxes[i], GameLayers::Obstacle, paint.expansionWall,
                               &wall->GetTransform());
            part->AddComponent<engine::NavMeshObstacle>()->SetSize(boxes[i].Size());
        }
    };
    expansionWall("Wall_Exp1", {B(22.f, 22.3f, 0.f, top, 0.f, 10.f)});
    expansionWall("Wall_Exp2", {B(10.f, 22.f, 0.f, top, 10.f, 10.3f)});
    // Room D borders both B and C, so its wall takes two boxes: one along z 10 and one along x 22,
    // on either side of the column.
    expansionWall("Wall_Exp3",
                  {B(22.3f, 30.f, 0.f, top, 10.f, 10.3f), B(22.f, 22.3f, 0.f, top, 10.3f, 16.f)});

    // The doorway: glass leaves standing open against the inside of the facade, a mat, a sign.
    auto* door = Marker(Store1Layout::Door);
    // Leaves 20 cm under the lintel for the frame: the leaves end at 2.4 and the frame fills 2.4
    // to 2.6. All of these are only drawn, so nothing in the doorway stops a body.
    const float doorTop = Store1Layout::DoorGap.max.y - 0.2f;
    Visual("DoorLeafW", B(13.f, 14.5f, 0.f, doorTop, 0.f, 0.05f), paint.glass, &door->GetTransform());
    Visual("DoorLeafE", B(17.5f, 19.f, 0.f, doorTop, 0.f, 0.05f), paint.glass, &door->GetTransform());
    Visual("DoorFrame", B(14.5f, 17.5f, doorTop, Store1Layout::DoorGap.max.y, -0.3f, 0.f), paint.frame,
           &door->GetTransform());
    Visual("DoorMat", B(14.8f, 17.2f, 0.f, 0.01f, 0.1f, 1.1f), paint.doorMat, &door->GetTransform());
    // The board; its faces are built with the store's decoration.
    Visual("StoreSign", B(13.5f, 18.5f, 3.6f, 4.6f, -0.45f, -0.3f), paint.frame);

    auto* entrance = Solid("Entrance", Store1Layout::EntranceTrigger, GameLayers::Entrance, nullptr);
    entrance->SetTag("Entrance");
    // Solid makes an ordinary collider; without this the entrance would be an invisible block on
    // the sidewalk before the door.
    entrance->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);

    auto* bay = Visual("DeliveryBayPaint", B(18.9f, 22.3f, 0.f, 0.005f, -2.3f, -0.3f), paint.bayPaint);
    // Covers all but a 15 cm rim of the paint below, which leaves a painted outline. It is 2 mm
    // higher, so it shows on top.
    Visual("DeliveryBayInside", B(19.05f, 22.15f, 0.f, 0.007f, -2.15f, -0.45f), paint.sidewalk,
           &bay->GetTransform());
}

void BuildNavigation() {
    auto* nav = Object("Navigation");
    // The two areas meet at z 0 and their tops are at y 0. The facade's not-walkable boxes cover
    // the rest of that line, so agents get from one to the other through the door gap.
    NavSource("NavInterior", Store1Layout::NavInterior, engine::NavArea::Walkable, &nav->GetTransform());
    NavSource("NavApron", Store1Layout::NavApron, engine::NavArea::Walkable, &nav->GetTransform());
}

void BuildLights() {
    auto& rendering = engine::Engine::Current().Rendering();
    rendering.SetAmbientColor({0.32f, 0.34f, 0.40f});
    rendering.Textures().Register(kFloorTexture,
                                  Tiles(2, {170, 160, 142, 255}, {150, 140, 124, 255}, {105, 98, 90, 255}));
    // With a single cell the alternate colour is never used, so the paving is one plain tile edged
    // with grout.
    rendering.Textures().Register(kPavingTexture,
                                  Tiles(1, {140, 140, 136, 255}, {140, 140, 136, 255}, {100, 100, 98, 255}));

    auto* sun = Object("Sun");
    // Points down and north, from the street towards the shop front, so it falls on the facade and
    // its windows.
    sun->GetTransform().SetForward(glm::normalize(glm::vec3(0.22f, -0.77f, 0.60f)));
    sun->AddComponent<engine::Light>()->SetColor({1.f, 0.96f, 0.88f});
    // Keeps the store lit whatever the sun does.
    auto* fill = Object("InteriorFill");
    fill->GetTransform().SetRotation(engine::math::Euler({90.f, 0.f, 0.f}));
    auto* fillLight = fill->AddComponent<engine::Light>();
    fillLight->SetColor({1.f, 0.95f, 0.85f});
    fillLight->SetIntensity(0.3f);
    // The lamps' light thrown back up: the ceiling and the walls the sun never faces.
    auto* bounce = Object("InteriorBounce");
    // Each component has the opposite sign to the sun's, so this light reaches the faces that are
    // turned away from the sun.
    bounce->GetTransform().SetForward(glm::normalize(glm::vec3(-0.5f, 0.6f, -0.5f)));
    auto* bounceLight = bounce->AddComponent<engine::Light>();
    bounceLight->SetColor({1.f, 0.95f, 0.85f});
    bounceLight->SetIntensity(0.45f);
}

void BuildMarkers() {
    // Painted outlines on the floor show where the store's furniture goes until it is there.
    const auto footprint = Paint("Footprint", {0.45f, 0.5f, 0.6f, 1.f});
    // Places() is one flat list, so the extras of a place are chosen by its name. A place that
    // matches no branch gets a bare marker.
    for (const auto& place : Store1Layout::Places()) {
        // BuildStoreShell has already made this marker; another one here would leave two objects
        // with the same name.
        if (place.name == Store1Layout::Door.name) {
            continue;  // built with the doorway
        }
        auto* marker = Marker(place);
        if (place.name == Store1Layout::DeliveryBay.name) {
            // The points become children in list order, which is the order deliveries use them in,
            // so the order must be kept.
            for (const auto& point : Store1Layout::DropPoints()) {
                Marker(point, &marker->GetTransform());
            }
        } else if (place.name == Store1Layout::StartingShelf.name) {
            // Half the size on each side of the place: at (16, 6) with size 2 by 1, the outline
            // covers x 15 to 17 and z 5.5 to 6.5.
            const glm::vec3 half = Store1Layout::StartingShelfSize * 0.5f;
            const glm::vec3 at = place.position;
            Visual("Footprint", B(at.x - half.x, at.x + half.x, 0.f, 0.004f, at.z - half.z, at.z + half.z),
                   footprint, &marker->GetTransform());
            for (const auto& point : Store1Layout::StartingShelfCustomerPoints()) {
                Marker(point, &marker->GetTransform());
            }
        } else if (place.name == Store1Layout::Counter0.name) {
            for (const auto& point : Store1Layout::Counter0Queue()) {
                Marker(point, &marker->GetTransform());
            }
            // Shows the counter at 2 m, centred on its place at x 12.5. The longest counter shares
            // the east end at 13.5 and reaches west to x 10, so the blocked area below is larger
            // than this outline.
            Visual("Footprint", B(11.5f, 13.5f, 0.f, 0.004f, 1.6f, 2.4f), footprint, &marker->GetTransform());
            // The counter grows into this length with its licences; agents keep off all of it.
            NavSource("CounterFootprint", Store1Layout::CounterLongest, engine::NavArea::NotWalkable,
                      &marker->GetTransform());
        } else if (place.name == Store1Layout::TrashBin.name) {
            // A 60 cm square round the bin's place at (14, 2); it starts 20 cm from the counter's
            // east end.
            NavSource("BinFootprint", B(13.7f, 14.3f, 0.f, 0.8f, 1.7f, 2.3f), engine::NavArea::NotWalkable,
                      &marker->GetTransform());
        } else if (place.name == Store1Layout::StaffManager.name) {
            for (const auto& point : Store1Layout::StaffSpots()) {
                Marker(point, &marker->GetTransform());
            }
        }
    }

    auto* paths = Object("Paths");
    // Each path becomes an object with children P0, P1 and so on, in the order its corners are
    // walked.
    auto addPaths = [&](std::span<const Store1Layout::Path> list) {
        for (const auto& path : list) {
            auto* holder = Object(std::string(path.name), &paths->GetTransform());
            for (std::size_t i = 0; i < path.points.size(); ++i) {
                Object("P" + std::to_string(i), &holder->GetTransform())
                    ->GetTransform()
                    .SetPosition(path.points[i]);
            }
        }
    };
    addPaths(Store1Layout::RoamPaths());
    addPaths(Store1Layout::StreetPaths());
    addPaths(Store1Layout::MoveOutPaths());
    // Wraps the single path as a list of one. It points at the object TutorialPath() refers to, so
    // no copy is made.
    addPaths({&Store1Layout::TutorialPath(), 1});
    // Has to follow the calls above, so that every path's holder is already under the parent it is
    // given.
    Store1Walkers::AttachPaths(*paths);

    auto* views = Object("Views");
    for (const auto& view : Store1Layout::Views()) {
        auto* marker = Object(std::string(Store1Layout::ViewMarkerPrefix) + std::string(view.name),
                              &views->GetTransform());
        marker->GetTransform().SetPosition(view.eye);
        // The view is aimed from where the marker stands, so the position has to be set first.
        marker->GetTransform().LookAt(view.lookAt);
    }
}

// The HUD first, so the player's button registry finds its buttons; the action buttons' canvas
// sorts above the player's look area and stick, and rises above the banner while it shows.
// Returns the floor grid of the furniture placing.
engine::GameObject* BuildPlayerAndHud(AdNetworkBanner* banner) {
    ControlPanel* controls = BuildControlPanel();
    // The banner is used here without a check, so BuildAdUnits must have returned one. Its height
    // is read once, at this point.
    controls->GetGameObject().AddComponent<BannerClearance>(
        banner, controls->GetComponent<engine::RectTransform>(), banner->Height());
    InteractUI* prompts = BuildInteractUI(nullptr, {});
    ToastManager* toasts = BuildToastManager();
    // The top bar takes the toast manager, so the toasts are built before it.
    BuildTopBar(nullptr, toasts);
    const auto& spawn = Store1Layout::PlayerSpawn;
    const PlayerPrefabParts player = PlayerPrefab::Build(nullptr, spawn.position, spawn.yaw);
    // Needs the player, the prompts and the control panel, so it comes last; of what it builds,
    // only the floor grid is handed on.
    return Store1Furniture::Build(player, *prompts, *controls).floorGrid;
}

}  // namespace

void Store1Scene::Build(engine::Scene&) {
    // Set before the first collider exists, so that no object is made under other contact rules.
    GameLayers::Apply(engine::Engine::Current().Physics());
    // The ad units wake before everything else of the scene.
    AdNetworkBanner* banner = BuildAdUnits();
    // One set of materials for street and shell, so surfaces of the same kind share a material and
    // do not each create their own.
    const Palette paint;
    BuildStreet(paint);
    BuildStoreShell(paint);
    BuildNavigation();
    BuildMarkers();
    Store1Day::BuildProps();
    BuildLights();
    Store1Day::BuildDaylight();
    engine::GameObject* floorGrid = BuildPlayerAndHud(banner);
    Store1Cartons::Build();
    Store1Wallet::Build();
    Store1Day::BuildClock();
    // The spawner needs the floor grid from the player step, and both the staff and the shipping
    // panel below need the spawner, so these steps cannot change places.
    Spawner* spawner = Store1Spawner::Build(floorGrid);
    Store1Staff::Build(*spawner);
    BuildPopups();
    BuildShippingOrderPanel(nullptr, spawner->spawnPositions.Get());
}
