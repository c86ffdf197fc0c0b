#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace {

using engine::ParticleEffect;
using engine::ParticleSettings;

class ParticleEffectTest : public testing_support::TestWorld {
protected:
    ParticleEffect* Make(const ParticleSettings& settings, glm::vec3 at = glm::vec3(0.f)) {
        auto* object = engine::GameObject::Create("Fx");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<ParticleEffect>(settings);
    }
};

}  // namespace

TEST_F(ParticleEffectTest, BurstLeavesTheEmitterInsideItsConeAndDiesOut) {
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.rate = 0.f;
    settings.burst = 20;
    settings.startSpeed = 3.f;
    settings.startLifetime = 1.f;
    settings.coneAngleDegrees = 30.f;
    ParticleEffect* fx = Make(settings, {1.f, 2.f, 3.f});

    fx->Play();
    ASSERT_EQ(fx->Particles().size(), 20u);
    Step(30);  // half a second in flight
    for (const engine::Particle& p : fx->Particles()) {
        const glm::vec3 travelled = p.position - glm::vec3(1.f, 2.f, 3.f);
        EXPECT_NEAR(glm::length(travelled), 1.5f, 1e-3f);
        const float angle = std::acos(glm::dot(glm::normalize(travelled), glm::vec3(0.f, 1.f, 0.f)));
        EXPECT_LE(angle, glm::radians(30.f) + 1e-4f);
    }
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsEmitting()) << "the half-second cycle is over";

    EXPECT_TRUE(RunUntil([&] { return !fx->IsPlaying(); }, 60));
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleEffectTest, LoopEmitsAtItsRateUntilStopped) {
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.loop = true;
    settings.rate = 30.f;
    settings.startLifetime = 10.f;
    settings.acceleration = {0.f, -10.f, 0.f};
    ParticleEffect* fx = Make(settings);

    fx->Play();
    Step(60);
    EXPECT_NEAR(static_cast<double>(fx->Particles().size()), 30.0, 1.0);
    EXPECT_TRUE(fx->IsEmitting()) << "looping past the first cycle";
    EXPECT_LT(fx->Particles().front().velocity.y, settings.startSpeed - 9.f) << "gravity applied";

    fx->Stop();
    const std::size_t left = fx->Particles().size();
    Step(10);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->Particles().size(), left) << "stopping ends emission, not the particles in flight";
    fx->Stop(true);
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleEffectTest, NeverExceedsItsParticleCap) {
    ParticleSettings settings;
    settings.loop = true;
    settings.rate = 1000.f;
    settings.burst = 50;
    settings.maxParticles = 40;
    settings.startLifetime = 5.f;
    ParticleEffect* fx = Make(settings);
    fx->Play();
    Step(30);
    EXPECT_EQ(fx->Particles().size(), 40u);
}
