/*
 * Turns the store layout and the shared agent settings into walkers' parts. AddLook is the base,
 * AddBody puts a navigation agent on top, and CustomerTemplate builds a whole shopper from that at
 * each instantiation. RegisterModels makes the pool and the models, so it comes before the
 * spawning of walkers. AttachPaths stands apart and copies the layout's paths into splines.
 */
#include "game/content/Store1Walkers.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "game/content/CharacterPrefabs.h"
#include "game/content/PaymentPropPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/utility/PoolUtility.h"
#include "game/world/GameLayers.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/Customer.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/PathHolder.h"

namespace Store1Walkers {

namespace {

PathHolder::Path ToSpline(const Store1Layout::Path& path) {
    return std::make_shared<const engine::SplinePath>(
        std::vector<glm::vec3>(path.points.begin(), path.points.end()), engine::SplinePath::Shape::Polyline);
}

// The order is kept, so an index into the layout's paths means the same path in the result.
std::vector<PathHolder::Path> ToSplines(std::span<const Store1Layout::Path> paths) {
    std::vector<PathHolder::Path> splines;
    for (const auto& path : paths) {
        splines.push_back(ToSpline(path));
    }
    return splines;
}

}  // namespace

void RegisterModels() {
    engine::Engine& engine = engine::Engine::Current();
    // A second call keeps the pool and whatever it holds; only the models are registered again.
    if (!engine.Pools().GetPool(PoolUtility::PoolKey_IngameObject)) {
        engine.Pools().CreatePool(PoolUtility::PoolKey_IngameObject);
    }
    CharacterPrefabs::Register(engine.Assets());
}

CustomerVisual* AddLook(engine::GameObject& root) {
    root.SetLayer(GameLayers::NPC);
    // A sphere, not a capsule: a crowd of capsules inside the store's interior volume cost more
    // physics than all their walking; sphere against box is the cheap pair.
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    // Centred at 0.85 with radius 0.3, the sphere covers heights 0.55 to 1.15, clear of the floor.
    trigger->SetRadius(kTriggerRadius);
    trigger->SetCenter({0.f, kTriggerHeight, 0.f});
    trigger->SetIsTrigger(true);
    return root.AddComponent<CustomerVisual>();
}

Body AddBody(engine::GameObject& root, float agentSpeed) {
    Body body;
    body.visual = AddLook(root);

    auto* nav = root.AddComponent<engine::NavMeshAgent>();
    nav->SetRadius(kAgentRadius);
    nav->SetHeight(kAgentHeight);
    nav->SetSpeed(agentSpeed);
    nav->SetAcceleration(kAgentAcceleration);
    nav->SetAngularSpeed(540.f);
    nav->SetEnabled(false);
    body.agent = root.AddComponent<CharacterNavAgent>();
    body.agent->agent = nav;
    return body;
}

engine::Prefab CustomerTemplate() {
    return engine::Prefab("Customer", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Customer", parent);
        // Made inside the lambda so that each customer gets its own body on its own root.
        const Body body = AddBody(*root);
        auto* customer = root->AddComponent<Customer>();
        // The agent is passed twice, once as the engine object and once as the IAgent the customer
        // reaches it through.
        customer->Agent = engine::Ref<IAgent>::Of(body.agent, body.agent);
        customer->customerVisual = body.visual;
        customer->cashModel = PaymentPropPrefabs::Cash();
        customer->debitModel = PaymentPropPrefabs::Card();
        return root;
    });
}

PathHolder* AttachPaths(engine::GameObject& paths) {
    // Each call adds a further PathHolder, so call this once for the object.
    auto* holder = paths.AddComponent<PathHolder>();
    holder->pathRoam = ToSplines(Store1Layout::RoamPaths());
    holder->pathStreet = ToSplines(Store1Layout::StreetPaths());
    holder->pathMoveOut = ToSplines(Store1Layout::MoveOutPaths());
    holder->tutPath = ToSpline(Store1Layout::TutorialPath());
    holder->pathNearRange = {Store1Layout::NearRoamFirst, Store1Layout::NearRoamLast};
    return holder;
}

}  // namespace Store1Walkers
