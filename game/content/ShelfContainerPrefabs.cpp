/*
 * Registers one prefab for each row of the Shelf table, under the row's container path, so that a
 * shelf's shipping box can be created by that path. Nothing is built at registration; Build runs
 * when the catalogue calls the stored function. The root carries the collider, the rigidbody and
 * the behaviour, while the visible boxes hang under a separate model object. All containers share
 * one set of materials and one size, and the row decides only the name.
 */
#include "game/content/ShelfContainerPrefabs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/world/GameLayers.h"
#include "game/world/delivery/BoxDropOnCollide.h"
#include "game/world/furniture/ShelfShipContainer.h"
#include "game/world/outline/MeshOutlineMono.h"

namespace {

using engine::GameObject;

constexpr glm::vec3 kSize{0.70f, 0.45f, 0.45f};

std::shared_ptr<engine::Material> Paint(const char* name, const glm::vec4& colour) {
    auto material = engine::Material::Create(name);
    material->SetColor(colour);
    return material;
}

struct Palette {
    std::shared_ptr<engine::Material> cardboard = Paint("ContainerCardboard", {0.72f, 0.55f, 0.36f, 1.f});
    std::shared_ptr<engine::Material> tape = Paint("ContainerTape", {0.86f, 0.78f, 0.58f, 1.f});
    std::shared_ptr<engine::Material> label = Paint("ContainerLabel", {0.95f, 0.95f, 0.92f, 1.f});
};

// The palette is made on the first call and then shared, so changing one of its materials
// recolours every container. Being local to the function, it is not created during program
// start-up.
const Palette& Colours() {
    static const Palette palette;
    return palette;
}

engine::MeshRenderer* Part(const char* name, GameObject& parent, const glm::vec3& centre,
                           const glm::vec3& size, const std::shared_ptr<engine::Material>& material) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    object->GetTransform().SetLocalPosition(centre);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Meshes::Box(size));
    renderer->SetSharedMaterial(material);
    return renderer;
}

}  // namespace

namespace ShelfContainerPrefabs {

GameObject* Build(const ShelfData& row, engine::Transform* parent) {
    const Palette& paint = Colours();
    auto* root = GameObject::Create(row.ContainerPath, parent);
    root->SetLayer(GameLayers::Interactable);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // The collider and the cardboard use the same size, both centred on the root, so the box rests
    // on the ground just where it is drawn.
    collider->SetSize(kSize);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(Mass);
    root->AddComponent<BoxDropOnCollide>();

    auto* model = GameObject::Create("Model", &root->GetTransform());
    auto* box = Part("Box", *model, glm::vec3(0.f), kSize, paint.cardboard);
    // Centred on the top face, the strip is half sunk and rises 0.003 above it. The extra 0.004 in
    // length shows as 0.002 at each end, which keeps its faces from flickering against the
    // cardboard's.
    Part("Tape", *model, {0.f, kSize.y * 0.5f, 0.f}, {kSize.x + 0.004f, 0.006f, 0.08f}, paint.tape);
    // The label stands out 0.003 from the +z face. It spans 0 to 0.24 across and -0.04 to 0.12 in
    // height, well within the box's half extents of 0.35 and 0.225.
    Part("Label", *model, {0.12f, 0.04f, kSize.z * 0.5f}, {0.24f, 0.16f, 0.006f}, paint.label);
    auto* outline = root->AddComponent<MeshOutlineMono>();
    // The outline follows the cardboard alone, as tape and label barely change the silhouette.
    outline->OutlineRenderer = box;

    auto* container = root->AddComponent<ShelfShipContainer>();
    container->containerModel = model;
    container->rgb = body;
    container->col = engine::Ref<engine::Collider>(collider);
    return root;
}

void Register(engine::AssetCatalog& catalog) {
    const Shelf* shelves = Database::Get<Shelf>();
    // Without the table no container path is registered at all; the error is logged and the
    // function returns normally.
    if (!shelves) {
        engine::Log::Error("No Shelf table to build the shelf containers from");
        return;
    }
    for (const ShelfData& row : shelves->Collection) {
        // The row is captured by value because the function is called long after this loop has
        // ended, so it does not depend on the table's storage.
        catalog.RegisterPrefab(row.ContainerPath,
                               [row](engine::Transform* parent) { return Build(row, parent); });
    }
}

}  // namespace ShelfContainerPrefabs
