#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Vector and rotation helpers with the conventions of the engine: degrees at the interface,
// +z forward, +y up, Euler angles applied z, then x, then y.
namespace engine::math {

inline constexpr float kEpsilon = 1e-5f;

glm::quat Euler(const glm::vec3& degrees);
glm::vec3 EulerAngles(const glm::quat& rotation);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float Angle(const glm::quat& a, const glm::quat& b);
float Angle(const glm::vec3& from, const glm::vec3& to);
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
glm::vec3 Normalize(const glm::vec3& v);
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float Clamp01(float value);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
bool Approximately(float a, float b);

}  // namespace engine::math
