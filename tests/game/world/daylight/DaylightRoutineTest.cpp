#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/world/clock/GameClock.h"
#include "game/world/daylight/DaylightRoutine.h"

namespace {

using engine::DateTime;

constexpr glm::vec3 kNightLight{0.3f, 0.36f, 0.55f};
constexpr glm::vec3 kDayLight{1.f, 0.96f, 0.88f};
constexpr glm::vec3 kNightSky{0.04f, 0.06f, 0.14f};
constexpr glm::vec3 kDaySky{0.52f, 0.74f, 0.96f};

DateTime At(int hour, int minute = 0) {
    return DateTime(engine::TimeSpan::TicksPerHour * hour + engine::TimeSpan::TicksPerMinute * minute);
}

// A clock restored at a given time, a sun and a sky under the routine.
class DaylightRoutineTest : public testing_support::GameTestWorld {
protected:
    DaylightRoutineTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }

    void Build(DateTime stored, bool open) {
        auto& record = *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->GameClockSaveData;
        record.SaveGameTime(stored);
        record.SetStoreOpenState(open);
        clock = engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        light->SetIntensity(0.7f);
        sky = engine::Material::Create("Sky", engine::ShaderKind::Unlit);
        auto* routine = engine::GameObject::Create("Daylight")->AddComponent<DaylightRoutine>();
        routine->mainLight = light;
        routine->mainLightColor = ColorGradient({{0.f, kNightLight}, {1.f, kDayLight}});
        routine->skyColor = ColorGradient({{0.f, kNightSky}, {1.f, kDaySky}});
        routine->skyMaterial = sky;
    }

    glm::vec3 Sky() const { return glm::vec3(sky->Properties().GetColor(DaylightRoutine::kSkyTint)); }

    // The light's look is `value` of the way from night to day.
    void ExpectLook(float value, float intensity) const {
        EXPECT_NEAR(light->Intensity(), intensity, 1e-3f);
        const glm::vec3 lightColour = glm::mix(kNightLight, kDayLight, value);
        const glm::vec3 skyColour = glm::mix(kNightSky, kDaySky, value);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(light->Color()[i], lightColour[i], 1e-3f);
            EXPECT_NEAR(Sky()[i], skyColour[i], 1e-3f);
        }
    }

    GameClock* clock = nullptr;
    engine::Light* light = nullptr;
    std::shared_ptr<engine::Material> sky;
};

TEST_F(DaylightRoutineTest, StartsWithTheLookOfTheHourAndLeavesTheIntensity) {
    struct Case {
        int hour;
        float look;
    };
    for (const Case c : {Case{9, 1.f}, Case{16, 1.f}, Case{17, 0.f}, Case{21, 0.f}, Case{3, 1.f}}) {
        SCOPED_TRACE(c.hour);
        Build(At(c.hour), false);
        Step();
        ExpectLook(c.look, 0.7f);
        engine::GameObject::DestroyImmediate(&clock->GetGameObject());
    }
}

TEST_F(DaylightRoutineTest, DuskFadesToNightOverFiveSecondsAndNineOClockFadesAgainFromFullLight) {
    Build(At(16, 56), true);  // ticks at once to 16:58
    Step();
    ExpectLook(1.f, 0.7f);
    Step(4, 0.25);  // 17:00
    ASSERT_EQ(clock->GameTime().Hour(), 17);
    // The fade is made before the tween phase of the tick's frame, so it has run that frame too;
    // with the default OutQuad ease, t seconds in the value is (1 - t / 5)^2.
    struct Sample {
        double after;
        float value;
    };
    double elapsed = 0.0;
    for (const Sample s : {Sample{1.0, 0.5625f}, Sample{2.5, 0.2025f}, Sample{5.0, 0.f}}) {
        SCOPED_TRACE(s.after);
        Step(static_cast<int>((s.after - elapsed) / 0.25), 0.25);
        elapsed = s.after;
        ExpectLook(s.value, s.value);
    }

    // On to 21:00, where the night event starts the same fade again from full light.
    ASSERT_TRUE(RunUntil([this] { return clock->GameTime().Hour() == 21; }, 4 * 200, 0.25));
    ExpectLook(0.9025f, 0.9025f);  // one frame of 0.25 s into the fade from 1
    Step(20, 0.25);
    ExpectLook(0.f, 0.f);

    // The next morning fades up to day.
    clock->FastForward();
    Step(1, 0.f);
    ExpectLook(0.f, 0.f);
    Step(20, 0.25);
    ExpectLook(1.f, 1.f);
}

}  // namespace
