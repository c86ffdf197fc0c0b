#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.f;
    emitDebt_ = 0.f;
    Emit(settings_.burst);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        particles_.clear();
    }
}

void ParticleEffect::OnEnable() {
    if (settings_.playOnEnable) {
        Play();
    }
}

void ParticleEffect::Emit(int count) {
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // Uniform over the spherical cap: cos(theta) uniform between cos(cone) and 1.
    const float cosCone = std::cos(glm::radians(std::clamp(settings_.coneAngleDegrees, 0.f, 180.f)));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        const float cosTheta = Random::Range(cosCone, 1.f);
        const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
        const float phi = Random::Range(0.f, glm::two_pi<float>());
        const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        Particle particle;
        particle.position = origin;
        particle.velocity = rotation * local * settings_.startSpeed;
        particle.lifetime = settings_.startLifetime;
        particle.size = settings_.startSize;
        particles_.push_back(particle);
    }
}

void ParticleEffect::Update() {
    const float dt = settings_.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += settings_.acceleration * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        // Emit up to the cycle's end only; a loop then starts the next cycle with its burst.
        float remaining = dt;
        while (emitting_ && remaining > 0.f) {
            const float step = std::min(remaining, std::max(settings_.duration - cycleTime_, 0.f));
            emitDebt_ += settings_.rate * step;
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            Emit(due);
            cycleTime_ += step;
            remaining -= step;
            // Float frame sums fall a hair short of a cycle that is a whole number of frames.
            if (cycleTime_ + 1e-5f < settings_.duration) {
                break;
            }
            if (settings_.loop && settings_.duration > 0.f) {
                cycleTime_ = 0.f;
                Emit(settings_.burst);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

}  // namespace engine
