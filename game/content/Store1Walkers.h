#pragma once

// The store's walkers: the character models, the walking paths of the scene and the body every
// walker template is built on (navigation agent, look, entrance collider).

#include "engine/assets/Prefab.h"

namespace engine {
class GameObject;
}
class CharacterNavAgent;
class CustomerVisual;
class PathHolder;

namespace Store1Walkers {

// Walkers' body: a trigger sphere at hip height on the NPC layer, so that it meets the Entrance
// and the door.
constexpr float kTriggerRadius = 0.3f;
constexpr float kTriggerHeight = 0.85f;
// The navigation agent's settings for shoppers; browsers walk slower (their own max speed).
constexpr float kAgentRadius = 0.3f;
constexpr float kAgentHeight = 1.8f;
constexpr float kAgentSpeed = 2.5f;
constexpr float kAgentAcceleration = 8.f;

struct Body {
    CharacterNavAgent* agent = nullptr;
    CustomerVisual* visual = nullptr;
};

// The object pool and the character models in the catalogue; again replaces them.
void RegisterModels();
// Adds to a walker template's root its look, all that a walker without an agent has: a
// CustomerVisual and the trigger sphere on the NPC layer.
CustomerVisual* AddLook(engine::GameObject& root);
// Adds to a walker template's root: AddLook, and a disabled navigation agent (it is switched on
// where the walker stands on the mesh) with its CharacterNavAgent. `agentSpeed` is the agent's max
// speed.
Body AddBody(engine::GameObject& root, float agentSpeed = kAgentSpeed);
// The shopper's template: a Customer on a walker body, walking its paths at 3 m/s.
engine::Prefab CustomerTemplate();
// The PathHolder on the scene's "Paths" object, its paths from the store layout.
PathHolder* AttachPaths(engine::GameObject& paths);

}  // namespace Store1Walkers
