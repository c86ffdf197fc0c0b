#pragma once

// The player's action of moving furniture: the object follows the aim over the floor, snapped to the
// 0.5 m grid, turns by quarter turns, and is put down where it overlaps nothing, or sent back to where
// it stood.

#include <cstdint>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/interact/IInteractAction.h"
#include "game/world/interact/IMovableObject.h"

class InteractiveInputResolver;

class MovableStuffsInteract : public engine::Component, public IInteractAction<IMovableObject> {
public:
    static constexpr float kGridUnit = 0.5f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.7f;

    // Walls that shorten the reach, and the floors the object stands on.
    std::uint32_t ObstacleLayer = 0;
    std::uint32_t GroundLayer = 0;
    engine::Ref<InteractiveInputResolver> Resolver;
    float playerHeight = 3.f;
    // The class of the prompt pattern (the interface's furniture panel); the scene sets it, since
    // the store world does not see the interface's classes.
    std::type_index uiType = typeid(void);

    IMovableObject* Model() const override { return model.Get(); }
    void SetModel(IMovableObject* value) override;

    // Starts the move of an IMovableObject; anything else is ignored.
    void Interact(IInteractable& interactable) override;
    std::type_index UIType() const override { return uiType; }

    // Puts the object down where it stands and releases the resolver, only while it overlaps nothing.
    virtual void Place();
    // Sends the object back to where the move began and puts it down there.
    virtual void Cancel();
    void RotateLeft();
    void RotateRight();

    // The point snapped so that a footprint of `size` cells covers whole grid cells.
    static glm::vec3 SnapPosition(const glm::vec3& point, const glm::vec2& size, float gridUnit);
    // Where the aim of a camera at `position` looking along `forward` puts the object, before snapping.
    glm::vec3 AimPoint(const glm::vec3& position, const glm::vec3& forward) const;

    bool IsInteracting() const { return isInteracting; }
    bool CanRotate() const { return canRotate; }
    bool IsReturning() const { return returning; }
    const glm::vec3& OriginalPosition() const { return originalPosition; }
    const glm::quat& OriginalRotation() const { return originalRotation; }

    void Start() override;

protected:
    // The moved object's transform; nullptr without a model.
    engine::Transform* ModelTransform() const;
    // Ends the follow loop without placing.
    void StopFollowing();

private:
    engine::Task<void> Follow();
    void Turn(float degrees);

    engine::Ref<IMovableObject> model;
    engine::Ref<engine::Camera> mainCamera;
    glm::vec3 originalPosition{0.f};
    glm::quat originalRotation{1.f, 0.f, 0.f, 0.f};
    bool isInteracting = false;
    bool canRotate = true;
    // The cancel's return runs: the loop keeps its hands off the object.
    bool returning = false;
    // Each move has its own loop; a loop of an older move ends.
    int moveNumber = 0;
};
