#include <gtest/gtest.h>

#include "engine/math/SplinePath.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(SplinePathTest, PolylineLookupsClampToBothEnds) {
    const engine::SplinePath path({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, engine::SplinePath::Shape::Polyline);
    EXPECT_FLOAT_EQ(path.Length(), 7.f);
    ExpectNear(path.GetPointAtDistance(2.f), {2, 0, 0});
    ExpectNear(path.GetPointAtDistance(5.f), {4, 0, 1});
    ExpectNear(path.GetPointAtDistance(-3.f), {0, 0, 0});
    ExpectNear(path.GetPointAtDistance(100.f), {4, 0, 3});
    ExpectNear(path.GetDirectionAtDistance(1.f), {1, 0, 0});
    ExpectNear(path.GetDirectionAtDistance(100.f), {0, 0, 1});
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({5, 0, 2}), 6.f, 1e-4f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({-9, 0, 0}), 0.f, 1e-4f);
}

TEST(SplinePathTest, CurvePassesThroughEveryPoint) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {2, 0, 2}, {4, 0, 0}, {6, 0, 2}};
    const engine::SplinePath path(points);
    EXPECT_GT(path.Length(), 6.f * 1.41f);
    for (const auto& point : points) {
        ExpectNear(path.GetPointAtDistance(path.GetClosestDistanceAlongPath(point)), point, 1e-3f);
    }
    ExpectNear(path.GetPointAtDistance(path.Length()), points.back());
}

TEST(SplinePathTest, DegeneratePathsAnswerSafely) {
    const engine::SplinePath empty;
    EXPECT_EQ(empty.Length(), 0.f);
    ExpectNear(empty.GetPointAtDistance(1.f), {0, 0, 0});
    const engine::SplinePath single({{1, 2, 3}});
    ExpectNear(single.GetPointAtDistance(5.f), {1, 2, 3});
    ExpectNear(single.GetDirectionAtDistance(0.f), {0, 0, 1});
    const engine::SplinePath repeated({{1, 0, 0}, {1, 0, 0}, {1, 0, 2}}, engine::SplinePath::Shape::Polyline);
    ExpectNear(repeated.GetDirectionAtDistance(0.f), {0, 0, 1});
    EXPECT_FLOAT_EQ(repeated.Length(), 2.f);
}
