#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct ParticleSettings {
    float duration = 1.f;  // one emission cycle
    bool loop = false;
    float rate = 10.f;  // particles a second while emitting
    int burst = 0;      // particles at the start of every cycle
    int maxParticles = 256;
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.1f;
    float coneAngleDegrees = 25.f;  // spread around the emitter's up; 180 sends them every way
    glm::vec3 acceleration{0.f};    // gravity or wind, in world space
    bool playOnEnable = false;
    bool unscaledTime = false;  // for effects over a paused game
};

// One particle, in world space, for a renderer to draw.
struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 0.1f;

    float NormalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

// A particle emitter as state only: it emits from its transform's position into a cone around its
// up, moves its particles each frame in Update and lets them die at their lifetime. Directions
// come from engine::Random, so a seeded run repeats. No drawing here.
//
// IsPlaying is true from Play until Stop, or, for an effect that does not loop, until its cycle is
// over and its last particle has died.
class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& settings) : settings_(settings) {}

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts a cycle from its beginning (with its burst); particles already out live on.
    void Play();
    // Stops emitting; with clear, the particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return !particles_.empty(); }
    // Seconds into the current cycle.
    float Time() const { return cycleTime_; }

    const std::vector<Particle>& Particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0.f;
    float emitDebt_ = 0.f;  // fractional particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
