#include "game/content/PaymentPropPrefabs.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/world/checkout/PaymentModel.h"

namespace {

constexpr glm::vec3 kTapPadding{0.08f, 0.08f, 0.08f};

engine::Prefab Prop(const char* key, glm::vec3 size, glm::vec4 colour) {
    auto material = engine::Material::Create(key);
    material->SetColor(colour);
    return engine::Prefab(key,
                          [key, size, material, mesh = engine::Meshes::Box(size)](engine::Transform* parent) {
                              auto* root = engine::GameObject::Create(key, parent);
                              auto* renderer = root->AddComponent<engine::MeshRenderer>();
                              renderer->SetMesh(mesh);
                              renderer->SetSharedMaterial(material);
                              root->AddComponent<engine::BoxCollider>()->SetSize(size + kTapPadding);
                              root->AddComponent<PaymentModel>();
                              return root;
                          });
}

}  // namespace

namespace PaymentPropPrefabs {

engine::Prefab Cash() {
    static const engine::Prefab cash =
        Prop("Payment_Cash", {0.14f, 0.02f, 0.07f}, {0.36f, 0.68f, 0.38f, 1.f});
    return cash;
}

engine::Prefab Card() {
    static const engine::Prefab card =
        Prop("Payment_Card", {0.086f, 0.006f, 0.054f}, {0.2f, 0.4f, 0.85f, 1.f});
    return card;
}

}  // namespace PaymentPropPrefabs
