#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToGlm;

bool ContactTracker::Key::operator<(const Key& other) const {
    return std::tie(a, b, trigger) < std::tie(other.a, other.b, other.trigger);
}

std::size_t ContactTracker::KeyHash::operator()(const Key& key) const {
    const auto a = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.a));
    const auto b = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.b));
    return std::hash<std::uint64_t>{}((a << 32 | b) * 2 + (key.trigger ? 1 : 0));
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher, std::uint64_t step) {
    enters_.clear();
    contacts_.clear();
    exits_.clear();

    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold.getNumContacts();
        const btCollisionObject& body0 = *manifold.getBody0();
        const btCollisionObject& body1 = *manifold.getBody1();
        // The points of one manifold normally name one collider pair; a run ends where that changes.
        int runStart = 0;
        Collider* run0 = nullptr;
        Collider* run1 = nullptr;
        for (int i = 0; i <= count; ++i) {
            Collider* c0 = nullptr;
            Collider* c1 = nullptr;
            if (i < count) {
                const btManifoldPoint& point = manifold.getContactPoint(i);
                c0 = bullet::ColliderAt(body0, point.m_index0);
                c1 = bullet::ColliderAt(body1, point.m_index1);
            }
            if (i == count || c0 != run0 || c1 != run1) {
                if (i > runStart && run0 && run1 && run0 != run1) {
                    Observe(*run0, *run1, manifold, runStart, i, step);
                }
                runStart = i;
                run0 = c0;
                run1 = c1;
            }
        }
    }

    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenStep != step) {
            exits_.push_back({it->first, std::move(it->second)});
            Release(exits_.back().pair);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(exits_.begin(), exits_.end(), [](const Ended& x, const Ended& y) { return x.key < y.key; });

    // Game code from here on. Nothing below runs Bullet, and the lists are not touched by Forget.
    for (const Ended& ended : exits_) {
        if (ended.key.trigger) {
            DeliverExit(ended.pair, 0);
            DeliverExit(ended.pair, 1);
        }
    }
    for (const Enter& enter : enters_) {
        DeliverEnter(enter);
    }
}

void ContactTracker::Observe(Collider& c0, Collider& c1, const btPersistentManifold& manifold, int first,
                             int end, std::uint64_t step) {
    const bool trigger = c0.IsTrigger() || c1.IsTrigger();
    bool touching = false;
    for (int i = first; i < end; ++i) {
        touching = touching || manifold.getContactPoint(i).getDistance() <= 0.f;
    }
    const bool swapped = c1.GetInstanceID() < c0.GetInstanceID();
    Collider& a = swapped ? c1 : c0;
    Collider& b = swapped ? c0 : c1;
    const Key key{a.GetInstanceID(), b.GetInstanceID(), trigger};

    if (auto it = pairs_.find(key); it != pairs_.end()) {
        if (touching || !trigger) {
            it->second.seenStep = step;
        }
        return;
    }
    if (!touching) {
        return;
    }
    Pair pair;
    pair.a = Ref<Collider>(&a);
    pair.b = Ref<Collider>(&b);
    pair.seenStep = step;
    pairs_.emplace(key, std::move(pair));
    ++a.contactPairs_;
    ++b.contactPairs_;

    auto velocity = [](const Collider& collider) {
        return collider.body_ ? collider.body_->preStepVelocity_ : glm::vec3(0.f);
    };
    Enter enter{key, velocity(a), velocity(b), contacts_.size(), 0};
    if (!trigger) {
        // Bullet's normal points from body 1 to body 0.
        const float toA = swapped ? -1.f : 1.f;
        for (int i = first; i < end; ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            contacts_.push_back({ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                 ToGlm(point.m_normalWorldOnB) * toA, point.getDistance(),
                                 point.getAppliedImpulse()});
        }
        enter.contactCount = contacts_.size() - enter.firstContact;
    }
    enters_.push_back(enter);
}

void ContactTracker::Forget(Collider& collider, bool notify) {
    if (collider.contactPairs_ == 0) {
        return;
    }
    std::vector<Ended> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.Get() == &collider || it->second.b.Get() == &collider) {
            ended.push_back({it->first, std::move(it->second)});
            Release(ended.back().pair);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) {
        return;
    }
    std::sort(ended.begin(), ended.end(), [](const Ended& x, const Ended& y) { return x.key < y.key; });
    for (const Ended& entry : ended) {
        if (entry.key.trigger) {
            DeliverExit(entry.pair, entry.pair.a.Get() == &collider ? 1 : 0);
        }
    }
}

void ContactTracker::Release(Pair& pair) {
    if (Collider* a = pair.a.Get()) {
        --a->contactPairs_;
    }
    if (Collider* b = pair.b.Get()) {
        --b->contactPairs_;
    }
}

template <class Valid, class Call>
void ContactTracker::ForEachReceiver(Collider& self, const char* hook, Valid&& valid, Call&& call) {
    std::vector<Ref<Component>> receivers;
    auto collect = [&receivers](const GameObject& object) {
        for (const auto& component : object.Components()) {
            if (component->IsActiveAndEnabled()) {
                receivers.emplace_back(component.get());
            }
        }
    };
    collect(self.GetGameObject());
    if (const Rigidbody* body = self.AttachedRigidbody();
        body && &body->GetGameObject() != &self.GetGameObject()) {
        collect(body->GetGameObject());
    }
    for (const auto& receiver : receivers) {
        if (!valid()) {
            return;
        }
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*component);
        } catch (const std::exception& error) {
            const std::string name = receiver ? receiver->Name() : std::string("a destroyed component");
            Log::Error(std::string(hook) + " of '" + name + "' failed: " + error.what());
        }
    }
}

void ContactTracker::DeliverExit(const Pair& pair, int side) {
    if (!pair.told[side]) {
        return;
    }
    Collider* self = side == 0 ? pair.a.Get() : pair.b.Get();
    if (!self || !(side == 0 ? pair.b : pair.a)) {
        return;
    }
    const Ref<Collider>& other = side == 0 ? pair.b : pair.a;
    ForEachReceiver(
        *self, "OnTriggerExit", [&] { return pair.a && pair.b; },
        [&](Component& component) { component.OnTriggerExit(*other); });
}

void ContactTracker::DeliverEnter(const Enter& enter) {
    for (int side = 0; side < 2; ++side) {
        auto it = pairs_.find(enter.key);
        if (it == pairs_.end()) {
            return;  // ended by a callback, which sent the exits due
        }
        it->second.told[side] = true;
        const Ref<Collider> self = side == 0 ? it->second.a : it->second.b;
        const Ref<Collider> other = side == 0 ? it->second.b : it->second.a;
        if (!self || !other) {
            return;
        }
        auto valid = [&] { return self && other && pairs_.find(enter.key) != pairs_.end(); };
        if (enter.key.trigger) {
            ForEachReceiver(*self, "OnTriggerEnter", valid,
                            [&](Component& component) { component.OnTriggerEnter(*other); });
        } else {
            Collision collision = MakeCollision(enter, *self, *other, side == 0);
            ForEachReceiver(*self, "OnCollisionEnter", valid, [&](Component& component) {
                collision.rigidbody = other->AttachedRigidbody();
                component.OnCollisionEnter(collision);
            });
        }
    }
}

Collision ContactTracker::MakeCollision(const Enter& enter, Collider& self, Collider& other,
                                        bool selfIsA) const {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    const float sign = selfIsA ? 1.f : -1.f;
    collision.contacts.reserve(enter.contactCount);
    for (std::size_t i = 0; i < enter.contactCount; ++i) {
        const RawContact& raw = contacts_[enter.firstContact + i];
        collision.contacts.push_back({raw.point, raw.normal * sign, raw.separation, &self, &other});
        collision.impulse += raw.normal * sign * raw.impulse;
    }
    collision.relativeVelocity =
        selfIsA ? enter.velocityA - enter.velocityB : enter.velocityB - enter.velocityA;
    return collision;
}

}  // namespace engine
