#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
class Component;

// Turns the narrowphase's contact manifolds into enter and exit messages, per pair of colliders.
// A trigger pair touches while a contact point has a distance <= 0. A solid pair starts touching
// on such a point and keeps touching while its manifold keeps any point, so a resting contact
// that hovers at the surface does not chatter. Messages go, after the world step, to every
// enabled component of both colliders' objects (and of their bodies' objects when those differ).
// Callbacks may destroy anything: each call first checks the pair and both colliders still exist.
class ContactTracker {
public:
    // Reads the manifolds after world step `step`, then delivers exits, then enters.
    void Update(btCollisionDispatcher& dispatcher, std::uint64_t step);
    // `collider` leaves the world: its pairs end now. With `notify`, the other side of each of
    // its trigger pairs hears OnTriggerExit; the leaving collider's own object is not told.
    void Forget(Collider& collider, bool notify);
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Key {
        int a;  // instance ids, a < b
        int b;
        bool trigger;
        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint64_t seenStep = 0;
        bool told[2] = {false, false};  // whether a's / b's side got the enter
    };
    // A contact point seen from collider a: the normal points toward a.
    struct RawContact {
        glm::vec3 point;
        glm::vec3 normal;
        float separation;
        float impulse;
    };
    struct Enter {
        Key key;
        glm::vec3 velocityA;
        glm::vec3 velocityB;
        std::size_t firstContact;
        std::size_t contactCount;
    };
    struct Ended {
        Key key;
        Pair pair;
    };

    // Points [first, end) of `manifold` touch colliders c0 (its body 0) and c1 (its body 1).
    void Observe(Collider& c0, Collider& c1, const btPersistentManifold& manifold, int first, int end,
                 std::uint64_t step);
    void DeliverEnter(const Enter& enter);
    static void DeliverExit(const Pair& pair, int side);
    Collision MakeCollision(const Enter& enter, Collider& self, Collider& other, bool selfIsA) const;
    // Calls `call` on each enabled component that hears about `self`, while `valid()` holds.
    template <class Valid, class Call>
    static void ForEachReceiver(Collider& self, const char* hook, Valid&& valid, Call&& call);
    static void Release(Pair& pair);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Enter> enters_;
    std::vector<RawContact> contacts_;
    std::vector<Ended> exits_;
};

}  // namespace engine
