#include "game/content/GoodsPrefabs.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/world/goods/BlindBox.h"
#include "game/world/goods/Goods.h"
#include "game/world/outline/AdditionalOutlineMono.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr std::array<std::string_view, 8> kKeys{"Goods_Box",  "Goods_Can",     "Goods_Bottle",
                                                "Goods_Bag",  "Goods_Carton",  "Goods_Jar",
                                                "Goods_Tube", "Goods_BlindBox"};

// Round parts are drawn with fewer sides beyond this distance, where the two look alike: a full
// store holds hundreds of them.
constexpr int kRoundSides = 20;
constexpr int kFarRoundSides = 12;
constexpr float kFarDistance = 3.f;

// One part of a model: a mesh standing with its bottom at `bottom` (the model's floor is -0.5), and
// the simpler mesh it is drawn with from afar, if any.
struct Part {
    std::shared_ptr<const engine::Mesh> mesh;
    float height;
    float bottom;
    std::shared_ptr<const engine::Mesh> farMesh = nullptr;
};

Part Box(const glm::vec3& size, float bottom = -0.5f) {
    return {engine::Meshes::Box(size), size.y, bottom};
}

Part Cylinder(float radius, float height, float bottom = -0.5f) {
    return {engine::Meshes::Cylinder(radius, height, kRoundSides), height, bottom,
            engine::Meshes::Cylinder(radius, height, kFarRoundSides)};
}

// The body takes the row's label texture, the face (cap, lid or seal) its plain colour.
struct Shape {
    Part body;
    std::optional<Part> face;
};

Shape ShapeOf(std::string_view key) {
    if (key == "Goods_Can") {
        return {Cylinder(0.3f, 0.72f), Cylinder(0.27f, 0.05f, 0.22f)};
    }
    if (key == "Goods_Bottle") {
        return {Cylinder(0.24f, 0.62f), Cylinder(0.1f, 0.38f, 0.12f)};
    }
    if (key == "Goods_Bag") {
        return {Box({0.78f, 0.82f, 0.32f}), Box({0.8f, 0.08f, 0.22f}, 0.32f)};
    }
    if (key == "Goods_Carton") {
        return {Box({0.56f, 0.78f, 0.56f}), Box({0.58f, 0.18f, 0.28f}, 0.28f)};
    }
    if (key == "Goods_Jar") {
        return {Cylinder(0.34f, 0.5f), Cylinder(0.36f, 0.12f, 0.f)};
    }
    if (key == "Goods_Tube") {
        return {Cylinder(0.16f, 0.7f), Cylinder(0.11f, 0.16f, 0.2f)};
    }
    if (key == "Goods_BlindBox") {
        return {Box({0.92f, 0.92f, 0.92f}), std::nullopt};
    }
    return {Box({0.8f, 0.96f, 0.42f}), Box({0.82f, 0.04f, 0.44f}, 0.46f)};
}

const std::shared_ptr<engine::Material>& GoodsMaterial() {
    static const auto material = engine::Material::Create("Goods");
    return material;
}

engine::MeshRenderer* Draw(const std::string& name, const Part& part, Transform& parent) {
    auto* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition({0.f, part.bottom + part.height * 0.5f, 0.f});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(part.mesh);
    if (part.farMesh) {
        renderer->SetFarMesh(part.farMesh, kFarDistance);
    }
    renderer->SetSharedMaterial(GoodsMaterial());
    return renderer;
}

GameObject* Build(std::string_view key, const Shape& shape, Transform* parent) {
    auto* root = GameObject::Create(std::string(key), parent);
    auto* outline = root->AddComponent<AdditionalOutlineMono>();
    auto* model = key == "Goods_BlindBox" ? GameObject::Create("Box", &root->GetTransform()) : root;
    engine::MeshRenderer* body = Draw("Body", shape.body, model->GetTransform());
    outline->Renderers.emplace_back(body);
    engine::MeshRenderer* face = shape.face ? Draw("Face", *shape.face, model->GetTransform()) : nullptr;
    if (face) {
        outline->Renderers.emplace_back(face);
    }
    if (key == "Goods_BlindBox") {
        auto* box = root->AddComponent<BlindBox>();
        box->Box = model;
        box->bodyRenderer = body;
        box->OutlineMono = outline;
        return root;
    }
    auto* goods = root->AddComponent<Goods>();
    goods->bodyRenderer = body;
    goods->OutlineMono = outline;
    goods->faceRenderer = face;
    return root;
}

}  // namespace

namespace GoodsPrefabs {

std::span<const std::string_view> Keys() {
    return kKeys;
}

void Register(engine::AssetCatalog& catalog) {
    for (const std::string_view key : kKeys) {
        // Every goods of a kind draws the same meshes: a full store builds hundreds at once.
        catalog.RegisterPrefab(std::string(key), [key, shape = ShapeOf(key)](Transform* parent) {
            return Build(key, shape, parent);
        });
    }
}

}  // namespace GoodsPrefabs
