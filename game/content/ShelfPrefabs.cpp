/*
 * Turns a shelf table row into a complete object tree. The sizes are derived once from the row's
 * grid and item count, and the body, colliders, goods slots, price tags and customer points are
 * all laid out from those numbers. The root carries the NormalShelf, which receives references to
 * the parts as they are created, levels from the bottom up. Register only stores a factory for
 * each row in the asset catalog; the shelf is built when that factory runs.
 */
#include "game/content/ShelfPrefabs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ShelfPriceTagPrefab.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/world/GameLayers.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/shelf/ShelfOverlap.h"
#include "game/world/shelf/StripZone.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kCell = 0.5f;
constexpr float kLevelPitch = 0.45f;
constexpr float kFirstBoard = 0.10f;
constexpr float kSlotPitch = 0.225f;
constexpr float kGoodsUnit = 0.15f;
constexpr float kPanel = 0.05f;

struct Model {
    std::string_view key;
    int levels;
};
// A key must equal the row's VisualPath exactly, letter case included; a model missing here is
// built with 4 levels instead of failing. No count may be 0, because Build divides by it.
constexpr std::array kModels{Model{"Shelf_Basic", 4}, Model{"Shelf_Tall", 5}, Model{"Shelf_Wide", 4},
                             Model{"Shelf_Fridge", 3}};

struct Block {
    glm::vec3 center;
    glm::vec3 size;
};

// One mesh of several boxes, so the body is one renderer whose material shows the placement state.
std::shared_ptr<const engine::Mesh> Boxes(const std::string& name, const std::vector<Block>& blocks) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (const Block& block : blocks) {
        const auto box = engine::Meshes::Box(block.size);
        // Taken before this box's positions are appended, so it is the number of vertices already
        // in the mesh. With 24 in front, the box's own index 3 becomes 27; without the shift,
        // later boxes would draw the first one's corners.
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (const glm::vec3& p : box->Positions()) {
            positions.push_back(p + block.center);
        }
        normals.insert(normals.end(), box->Normals().begin(), box->Normals().end());
        uvs.insert(uvs.end(), box->Uvs().begin(), box->Uvs().end());
        for (const std::uint32_t index : box->Indices()) {
            indices.push_back(base + index);
        }
    }
    return std::make_shared<engine::Mesh>(name, std::move(positions), std::move(normals), std::move(uvs),
                                          std::move(indices));
}

std::shared_ptr<engine::Material> Paint(const std::string& name, const glm::vec4& colour) {
    auto material = engine::Material::Create(name);
    material->SetColor(colour);
    return material;
}

// One set of materials for all the shelves, so editing a colour at run time would change each
// shelf that uses it. Build hands a shelf the blue and red ones beside its wooden body, so its
// state can be shown by swapping materials.
struct Palette {
    std::shared_ptr<engine::Material> wood = Paint("ShelfWood", {0.62f, 0.45f, 0.3f, 1.f});
    std::shared_ptr<engine::Material> blue = Paint("ShelfPlaceable", {0.3f, 0.55f, 1.f, 1.f});
    std::shared_ptr<engine::Material> red = Paint("ShelfBlocked", {1.f, 0.3f, 0.25f, 1.f});
    std::shared_ptr<engine::Material> highlight = [] {
        auto material = Paint("ShelfLevelHighlight", {1.f, 0.95f, 0.4f, 0.35f});
        material->SetShader(engine::ShaderKind::Unlit);
        return material;
    }();
};

const Palette& Colours() {
    static const Palette palette;
    return palette;
}

GameObject* Child(const std::string& name, GameObject* parent, const glm::vec3& position) {
    auto* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    return object;
}

// Placed at height y in the parent's space. A sprite's drawn face looks down -z, and the quarter
// turn about x points it along the parent's +y.
engine::SpriteRenderer* FloorSprite(const std::string& name, GameObject* parent, float y,
                                    const glm::vec2& size) {
    auto* object = Child(name, parent, {0.f, y, 0.f});
    object->SetLayer(GameLayers::IgnoreRaycast);
    object->GetTransform().SetLocalRotation(engine::math::Euler({90.f, 0.f, 0.f}));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("solid:FFFFFF");
    sprite->SetSize(size);
    return sprite;
}

}  // namespace

namespace ShelfPrefabs {

int LevelCount(std::string_view visualPath) {
    const auto found = std::find_if(kModels.begin(), kModels.end(),
                                    [visualPath](const Model& model) { return model.key == visualPath; });
    return found == kModels.end() ? 4 : found->levels;
}

GameObject* Build(const ShelfData& row, Transform* parent) {
    const Palette& paint = Colours();
    const int levels = LevelCount(row.VisualPath);
    // Whole division, so a remainder gets no slot: 18 items on 4 levels give 4 slots each, 16 in
    // all. At least one is kept, so 3 items on 4 levels still give 4 slots.
    const int slotsPerLevel = std::max(1, row.MaxItem / levels);
    const float width = std::max(row.GridSize.x, 1.f) * kCell;
    const float depth = std::max(row.GridSize.y, 1.f) * kCell;
    const float height = kFirstBoard + kLevelPitch * static_cast<float>(levels) + 0.1f;
    const float inner = width - 2.f * kPanel;
    const float innerDepth = depth - 2.f * kPanel;

    auto* root = GameObject::Create(row.VisualPath, parent);
    root->SetLayer(GameLayers::Interactable);
    auto* solid = root->AddComponent<engine::BoxCollider>();
    solid->SetSize({inner, height, innerDepth});
    solid->SetCenter({0.f, height * 0.5f, 0.f});
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    // The obstacle reaches 0.25 m beyond the footprint on each side. The standing points below are
    // 0.55 m in front, so they stay 0.3 m outside it; a much wider obstacle would swallow them.
    obstacle->SetSize({width + 0.5f, height, depth + 0.5f});
    obstacle->SetCenter({0.f, height * 0.5f, 0.f});

    // The body: a board on top and under every level, the plinth, two sides and the back panel. Top
    // down and the panels last, as a shopper's eye above the boards meets them: the depth test then
    // spares the boards beneath the ones drawn first.
    std::vector<Block> blocks;
    for (int level = levels; level >= 1; --level) {
        // Height of the board's upper face; the block is 0.04 thick and centred 0.02 lower. The
        // level loop below uses the same formula, so level 1 has its goods at 0.55, on the board
        // made here, and level 0 stands on the plinth at 0.10.
        const float top = kFirstBoard + kLevelPitch * static_cast<float>(level);
        blocks.push_back({{0.f, top - 0.02f, 0.f}, {inner, 0.04f, innerDepth}});
    }
    blocks.push_back({{0.f, kFirstBoard * 0.5f, 0.f}, {inner, kFirstBoard, innerDepth}});
    // Kept apart from the boards because these three serve twice, in the mesh and as occluders.
    // Their outer faces are flush with the edges of the solid collider.
    const std::array<Block, 3> panels{
        Block{{-inner * 0.5f + kPanel * 0.5f, height * 0.5f, 0.f}, {kPanel, height, innerDepth}},
        Block{{inner * 0.5f - kPanel * 0.5f, height * 0.5f, 0.f}, {kPanel, height, innerDepth}},
        Block{{0.f, height * 0.5f, -innerDepth * 0.5f + kPanel * 0.5f}, {inner, height, kPanel}}};
    blocks.insert(blocks.end(), panels.begin(), panels.end());
    auto* bodyObject = Child("Body", root, glm::vec3(0.f));
    bodyObject->SetLayer(GameLayers::Interactable);
    auto* body = bodyObject->AddComponent<engine::MeshRenderer>();
    body->SetMesh(Boxes(row.VisualPath + "_Body", blocks));
    // The back and the sides hide the goods of the shelves behind them.
    for (const Block& panel : panels) {
        body->AddOccluder({panel.center, panel.size});
    }
    body->SetSharedMaterial(paint.wood);
    auto* outline = root->AddComponent<AdditionalOutlineMono>();
    outline->Renderers.emplace_back(body);

    auto* shelf = root->AddComponent<NormalShelf>();
    shelf->SetShelfData(row);
    shelf->colliders.emplace_back(solid);
    shelf->renderer = body;
    shelf->blueMaterial = paint.blue;
    shelf->redMaterial = paint.red;
    shelf->OutlineRender = outline;
    shelf->Obstacles.emplace_back(obstacle);

    // 0.02 m in front of the footprint and so 0.07 m in front of the solid collider: a ray from
    // the front meets the level before the body.
    const float levelFront = depth * 0.5f + 0.02f;
    for (int level = 0; level < levels; ++level) {
        const float board = kFirstBoard + kLevelPitch * static_cast<float>(level);
        // A level ends where the next board begins; the last one runs to 0.05 m below the shelf's
        // top instead. With 4 levels the last board is at 1.45 and its level ends at 1.95.
        const float top = level + 1 == levels ? height - 0.05f : board + kLevelPitch;
        auto* levelObject = Child("Level" + std::to_string(level), root, glm::vec3(0.f));
        levelObject->SetLayer(GameLayers::ShelfLevel);
        auto* levelCollider = levelObject->AddComponent<engine::BoxCollider>();
        // The box runs from 0.03 m inside the back of the footprint to levelFront, so its centre
        // lies slightly forward: at a depth of 1 m it spans -0.47 to 0.52, a size of 0.99 centred
        // at 0.025.
        levelCollider->SetSize({width - 0.06f, top - board, levelFront + depth * 0.5f - 0.03f});
        levelCollider->SetCenter({0.f, (board + top) * 0.5f, (levelFront - depth * 0.5f + 0.03f) * 0.5f});
        auto* partition = levelObject->AddComponent<HorizontalPartition>();
        partition->count = slotsPerLevel;
        for (int index = 0; index < slotsPerLevel; ++index) {
            // Centres the row of slots: 4 of them stand at -0.3375, -0.1125, 0.1125 and 0.3375.
            // The width isn't consulted, so MaxItem has to suit GridSize or the outer slots pass
            // the side panels.
            const float x =
                (static_cast<float>(index) - static_cast<float>(slotsPerLevel - 1) * 0.5f) * kSlotPitch;
            // Half a goods unit above the board, so a 0.15 m cube centred on the slot stands on
            // it, halfway from the middle to the front edge.
            auto* slotObject = Child("Slot" + std::to_string(index), levelObject,
                                     {x, board + kGoodsUnit * 0.5f, depth * 0.25f});
            auto* placement = Child("Placement", slotObject, glm::vec3(0.f));
            placement->GetTransform().SetLocalScale(glm::vec3(kGoodsUnit));
            auto* slot = slotObject->AddComponent<PartitionSlot>();
            slot->slotPlacement = engine::Ref<engine::Transform>::Of(placement, &placement->GetTransform());
            partition->slots.emplace_back(slot);
        }
        auto* hover = Child("Highlight", levelObject, {0.f, (board + top) * 0.5f, levelFront + 0.01f});
        hover->SetLayer(GameLayers::IgnoreRaycast);
        // A quad faces -z; turned round it faces the shopper in front.
        hover->GetTransform().SetLocalRotation(engine::math::Euler({0.f, 180.f, 0.f}));
        auto* hoverRenderer = hover->AddComponent<engine::MeshRenderer>();
        hoverRenderer->SetMesh(engine::Meshes::Quad({inner, top - board}));
        hoverRenderer->SetSharedMaterial(paint.highlight);
        partition->HoverRenders.emplace_back(hover);
        BuildShelfPriceTag(*levelObject, *partition, board, innerDepth * 0.5f);
        shelf->Partition.push_back(engine::Ref<IPartition>(partition));
    }

    // Standing points 0.55 m in front of the face, 1.1 m apart (one for a narrow shelf), facing it;
    // the waiting point 0.8 m behind them.
    const float standZ = depth * 0.5f + 0.55f;
    const int points = width >= 1.5f ? 2 : 1;
    for (int i = 0; i < points; ++i) {
        const float x = points == 1 ? 0.f : (i == 0 ? -0.55f : 0.55f);
        auto* point = Child("SP" + std::to_string(i), root, {x, 0.f, standZ});
        point->GetTransform().SetLocalRotation(engine::math::Euler({0.f, 180.f, 0.f}));
        shelf->CustomerPositions.emplace_back(point->AddComponent<CustomerPosition>());
    }
    auto* wait = Child("Wait", root, {0.f, 0.f, standZ + 0.8f});
    wait->GetTransform().SetLocalRotation(engine::math::Euler({0.f, 180.f, 0.f}));
    shelf->WaitingPosition = wait->AddComponent<CustomerPosition>();

    // The footprint plus a 1.7 m strip in front, lifted off the floor: while carried, anything in it
    // turns the shelf red.
    const float frontStrip = 1.7f;
    auto* overlap = Child("Overlap", root, {0.f, 1.01f, frontStrip * 0.5f});
    overlap->SetLayer(GameLayers::Placement);
    auto* trigger = overlap->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // At a depth of 1 m the box runs along z from -0.48 to 2.18, footprint and strip together. In
    // height it spans 0.02 to 2.0, so a floor at 0 stays outside it. The 0.02 trimmed off each
    // side keeps it clear of the neighbouring cells.
    trigger->SetSize({width - 0.04f, 1.98f, depth - 0.04f + frontStrip});
    overlap->AddComponent<ShelfOverlap>()->shelf = engine::Ref<engine::Component>(shelf);

    auto* stripObject = Child("Strip", root, glm::vec3(0.f));
    auto* strip = stripObject->AddComponent<StripZone>();
    auto* fill = FloorSprite("Fill", stripObject, 0.012f, {width - 0.1f, depth - 0.1f});
    auto* border = FloorSprite("Border", &fill->GetGameObject(), 0.f, {width, depth});
    border->GetTransform().SetLocalPosition({0.f, 0.f, 0.002f});
    strip->strip = fill;
    strip->stripBorder = border;
    strip->SetGreen();
    fill->GetGameObject().SetActive(false);
    shelf->stripZone = strip;
    return root;
}

void Register(engine::AssetCatalog& catalog) {
    const Shelf* shelves = Database::Get<Shelf>();
    if (!shelves) {
        engine::Log::Error("No Shelf table to build the shelves from");
        return;
    }
    for (const ShelfData& row : shelves->Collection) {
        // The lambda holds its own copy of the row, so the factory doesn't depend on the table
        // staying loaded.
        catalog.RegisterPrefab(row.VisualPath, [row](Transform* parent) { return Build(row, parent); });
    }
}

}  // namespace ShelfPrefabs
