#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/CurrentInstance.h"
#include "engine/core/TimeState.h"

namespace engine {
namespace {
TimeState& State() {
    return CurrentInstance<TimeState>::Get();
}
}  // namespace

float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
double Time::CurrentTime() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
double Time::FixedTime() {
    return State().fixedTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtimeSinceStartup;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.f);
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
bool Time::InFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace engine
