/*
 * Checks how a camera converts between world, screen and viewport positions, and how it picks the
 * main camera. The fixture puts one tilted camera on an 800 by 600 screen, and the tests derive
 * their expected values from that camera's transform, field of view and clip plane. Conversions
 * are tested against geometry worked out by hand, against their own inverse and against the GL
 * matrices. The last tests change the viewport rect and the tag, enabled and active states, so
 * they rely on the fixture's fresh camera.
 */
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "support/TestWorld.h"

namespace {

using engine::Camera;

// Each axis gets its own non-fatal check, so one failure shows how far off all three components
// are.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing_support::TestWorld {
protected:
    CameraTest() {
        // The screen size is set on the class, not on one camera. Figures below such as the centre
        // (400, 300) depend on it.
        Camera::SetScreenSize({800, 600});
        auto* object = engine::GameObject::Create("Camera");
        object->GetTransform().SetPosition({1.f, 2.f, -3.f});
        // Turning about three axes keeps right, up and forward off the world axes, so a conversion
        // that ignored the rotation or swapped axes would fail.
        object->GetTransform().SetRotation(engine::math::Euler({20.f, 35.f, 5.f}));
        camera = object->AddComponent<Camera>();
    }

    // World points given in the camera's frame (x right, y up, z ahead), all inside its view.
    std::vector<glm::vec3> PointsInView() const {
        // The third point is the widest, with x/z = -0.75 and y/z = 0.5. At an aspect of 4/3 it
        // stays in view while the tangent of half the field of view exceeds 0.75 / (4/3) = 0.5625,
        // which is a field of about 59 degrees.
        std::vector<glm::vec3> points;
        for (const glm::vec3& local : {glm::vec3(0.f, 0.f, 5.f), glm::vec3(3.f, -1.f, 12.f),
                                       glm::vec3(-1.5f, 1.f, 2.f), glm::vec3(10.f, 3.f, 40.f)}) {
            points.push_back(camera->GetTransform().TransformPoint(local));
        }
        return points;
    }

    Camera* camera;
};

TEST_F(CameraTest, RayThroughTheScreenCentreRunsAlongForwardFromTheNearPlane) {
    const engine::Ray ray = camera->ScreenPointToRay({400.f, 300.f});
    const engine::Transform& transform = camera->GetTransform();
    ExpectNear(ray.direction, transform.Forward(), 1e-5f);
    // The ray starts on the near plane, not at the camera, so distances along it are shorter than
    // distances from the camera.
    ExpectNear(ray.origin, transform.Position() + transform.Forward() * camera->NearClipPlane(), 1e-5f);
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndFieldOfViewIsVertical) {
    const engine::Transform& transform = camera->GetTransform();
    const float distance = 10.f;
    // Half the view's height at this distance is distance * tan(fov / 2); a field of 60 degrees
    // would give about 5.77 at 10 units.
    const float halfHeight = distance * std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    const float halfWidth = halfHeight * 800.f / 600.f;
    const glm::vec3 centre = transform.Position() + transform.Forward() * distance;

    ExpectNear(camera->WorldToScreenPoint(centre), {400.f, 300.f, distance});
    // The upper edge lands on y = 600, which shows that screen y grows upwards.
    ExpectNear(camera->WorldToScreenPoint(centre + transform.Up() * halfHeight), {400.f, 600.f, distance});
    ExpectNear(camera->WorldToScreenPoint(centre + transform.Right() * halfWidth), {800.f, 300.f, distance});
    ExpectNear(
        camera->WorldToScreenPoint(centre - transform.Right() * halfWidth - transform.Up() * halfHeight),
        {0.f, 0.f, distance});
    // Behind the camera the depth goes negative.
    EXPECT_LT(camera->WorldToScreenPoint(transform.Position() - transform.Forward()).z, 0.f);
}

TEST_F(CameraTest, WorldScreenAndViewportConversionsRoundTrip) {
    for (const glm::vec3& point : PointsInView()) {
        SCOPED_TRACE(point.x);
        const glm::vec3 screen = camera->WorldToScreenPoint(point);
        ASSERT_GT(screen.z, 0.f);
        // The z of the screen point carries the depth, without which the way back to a single
        // world point would be lost.
        ExpectNear(camera->ScreenToWorldPoint(screen), point);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), point);
        // A screen ray passes through the point it was cast at.
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        // Projecting the offset onto the direction gives the distance to the nearest point on the
        // ray. That point equals the original only if the ray passes through it.
        const glm::vec3 toPoint = point - ray.origin;
        ExpectNear(ray.GetPoint(glm::dot(toPoint, ray.direction)), point, 2e-3f);
    }
}

TEST_F(CameraTest, GlMatricesAgreeWithTheViewportMaths) {
    const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    for (const glm::vec3& point : PointsInView()) {
        const glm::vec4 clip = viewProjection * glm::vec4(point, 1.f);
        // Dividing by w gives -1 to 1, and the scale and shift turn that into 0 to 1, so a clip
        // position on the axis becomes 0.5.
        const glm::vec2 viewport = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
        const glm::vec3 expected = camera->WorldToViewportPoint(point);
        EXPECT_NEAR(viewport.x, expected.x, 1e-4f);
        EXPECT_NEAR(viewport.y, expected.y, 1e-4f);
        // In front of the camera means inside GL's depth range.
        EXPECT_GT(clip.w, 0.f);
        EXPECT_LT(std::abs(clip.z / clip.w), 1.f);
    }
}

TEST_F(CameraTest, ViewportRectMapsToItsShareOfTheScreen) {
    camera->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    // The fractions scale the 800 by 600 screen: 0.5 * 800 = 400, 0.25 * 600 = 150, and a size of
    // 400 by 300.
    EXPECT_EQ(camera->PixelRect(), glm::ivec4(400, 150, 400, 300));
    EXPECT_FLOAT_EQ(camera->Aspect(), 400.f / 300.f);

    const engine::Transform& transform = camera->GetTransform();
    // The rect's middle is 400 + 400 / 2 = 600 across and 150 + 300 / 2 = 300 up. Screen points
    // count from the whole screen's corner, while viewport points are relative to the rect.
    ExpectNear(camera->ScreenPointToRay({600.f, 300.f}).direction, transform.Forward(), 1e-5f);
    ExpectNear(camera->ViewportPointToRay({0.5f, 0.5f}).direction, transform.Forward(), 1e-5f);
    // The rect's left edge is half the horizontal field of view off the axis.
    const float halfWidthAngle =
        glm::degrees(std::atan(std::tan(glm::radians(camera->FieldOfView() * 0.5f)) * camera->Aspect()));
    const glm::vec3 edge = camera->ScreenPointToRay({400.f, 300.f}).direction;
    EXPECT_NEAR(engine::math::Angle(edge, transform.Forward()), halfWidthAngle, 1e-2f);
    // The angle carries no sign, so this check tells left from right.
    EXPECT_LT(glm::dot(edge, transform.Right()), 0.f);

    const glm::vec3 centre = transform.Position() + transform.Forward() * 7.f;
    ExpectNear(camera->WorldToScreenPoint(centre), {600.f, 300.f, 7.f});

    // A rect reaching off screen is clipped to it.
    camera->SetRect({0.75f, -0.5f, 1.f, 1.f});
    // Unclipped, the rect would be 800 by 600 pixels at (600, -300). Cutting it at x = 800 and y =
    // 0 leaves 200 by 300.
    EXPECT_EQ(camera->PixelRect(), glm::ivec4(600, 0, 200, 300));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);

    // The tag outranks creation order, so the later camera takes over.
    second->GetGameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), second);

    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), camera);

    // Deactivating the object rules its camera out just as disabling the component does, which
    // leaves no candidate.
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    second->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second);
    // The object goes at once, so the lookup must no longer find its camera, and the pointer must
    // not be used after this.
    engine::Object::DestroyImmediate(&second->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
