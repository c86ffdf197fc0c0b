#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float half;  // value at t = 0.5
};

constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndMatchesItsCurveHalfway) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::EaseValue(c.ease, 0.f), 0.f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.f), 1.f);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        // Out of range progress is clamped, never extrapolated.
        EXPECT_EQ(engine::EaseValue(c.ease, -0.5f), 0.f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.5f), 1.f);
    }
}

TEST(EaseTest, InAndOutKindsMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
                                           {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint},
                                           {Ease::InSine, Ease::OutSine},   {Ease::InExpo, Ease::OutExpo},
                                           {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack}};
    for (const auto& [in, out] : pairs) {
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            EXPECT_NEAR(engine::EaseValue(out, t), 1.f - engine::EaseValue(in, 1.f - t), 1e-5f);
        }
    }
}

}  // namespace
