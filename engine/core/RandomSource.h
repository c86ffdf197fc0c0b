#pragma once

#include <cstdint>

namespace engine {

// Where draws come from. Tests can put in one that answers chosen values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// xoshiro256** seeded through splitmix64: the same seed gives the same draws on every machine.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    std::uint64_t Next();

private:
    std::uint64_t state_[4];
};

}  // namespace engine
