#include "game/content/VisitorPrefabs.h"

#include "engine/core/GameObject.h"
#include "game/content/Store1Walkers.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/PoorCustomer.h"
#include "game/world/customer/StreetCustomer.h"
#include "game/world/customer/WalkAroundCustomer.h"

namespace VisitorPrefabs {

namespace {

engine::GameObject* Root(const char* name, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->GetTransform().SetParent(parent, false);
    return root;
}

// The agent walks no faster than the visitor walks its paths.
template <class Visitor>
engine::GameObject* BuildShelfVisitor(const char* name, engine::Transform* parent) {
    engine::GameObject* root = Root(name, parent);
    const Store1Walkers::Body body = Store1Walkers::AddBody(*root, ShelfVisitor::kDefaultSpeed);
    auto* visitor = root->AddComponent<Visitor>();
    visitor->Agent = body.agent;
    visitor->customerVisual = body.visual;
    return root;
}

}  // namespace

engine::Prefab StreetCustomer() {
    static const engine::Prefab prefab(StreetCustomerKey, [](engine::Transform* parent) {
        engine::GameObject* root = Root(StreetCustomerKey, parent);
        CustomerVisual* visual = Store1Walkers::AddLook(*root);
        root->AddComponent<::StreetCustomer>()->customerVisual = visual;
        return root;
    });
    return prefab;
}

engine::Prefab PoorCustomer() {
    static const engine::Prefab prefab(PoorCustomerKey, [](engine::Transform* parent) {
        return BuildShelfVisitor<::PoorCustomer>(PoorCustomerKey, parent);
    });
    return prefab;
}

engine::Prefab WalkAroundCustomer() {
    static const engine::Prefab prefab(WalkAroundCustomerKey, [](engine::Transform* parent) {
        return BuildShelfVisitor<::WalkAroundCustomer>(WalkAroundCustomerKey, parent);
    });
    return prefab;
}

}  // namespace VisitorPrefabs
