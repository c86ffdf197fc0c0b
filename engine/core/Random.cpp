#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(0);
    return source;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Current() = std::make_shared<SeededRandomSource>(seed);
}

std::shared_ptr<RandomSource> Random::SetSource(std::shared_ptr<RandomSource> source) {
    auto previous = std::move(Current());
    Current() = source ? std::move(source) : std::make_shared<SeededRandomSource>(0);
    return previous;
}

RandomSource& Random::Source() {
    return *Current();
}

// Fixed numbers of draws (no rejection loops), so a scripted source cannot spin forever.
glm::vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * static_cast<float>(M_PI));
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * static_cast<float>(M_PI));
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

glm::vec3 Random::InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

}  // namespace engine
