#pragma once

// The player's aim: short rays from the main camera through the centre of the screen. On the
// physics steps of even frames it outlines the object under the crosshair; each frame a tap or a
// press on that very object starts its interaction. The typed casts serve the actions.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/world/interact/IOnFocusControlPanelChanged.h"
#include "game/world/interact/Tags.h"

class ICamFixedObject;
class IEnvironmentDecoration;
class IInteractable;
class IOutlineRenderer;
class IPartition;
class ITargetInteract;
class InteractiveInputResolver;

class RaycastShooter final : public engine::Component, public IOnFocusControlPanelChanged {
public:
    float raycastDistance = 3.f;
    std::uint32_t pickUpRaycastLayerMask = 0;
    std::uint32_t camFixedObjRaycastLayerMask = 0;
    Tags camFixedObjTag = Tags::Interactable;
    std::uint32_t shelfRaycastLayerMask = 0;
    std::uint32_t environmentDecorationLayerMask = 0;
    std::uint32_t NPCLayerMask = 0;
    engine::Ref<InteractiveInputResolver> interactiveInputResolver;
    engine::Ref<engine::Camera> cam;
    bool enableAutoRaycast = true;
    // The tutorials switch hovering and tap dispatch off with this.
    bool tutorialDisable = false;

    IInteractable* RaycastPickUp() const;
    // The shelf level under the crosshair.
    IPartition* RaycastShelf() const;
    ICamFixedObject* RaycastCamFixedObject() const;
    IEnvironmentDecoration* RaycastEnvironmentDecoration() const;
    ITargetInteract* RaycastToNPC() const;
    // The common cast behind every typed one: from the camera through the screen centre; with a
    // hit whose object carries `tag` (any tag when empty), the first T on the hit collider's object
    // or its closest ancestor that has one.
    template <class T>
    T* ShootRaycast(float maxDistance, std::uint32_t layerMask, std::string_view tag = {}) const {
        const std::optional<engine::RaycastHit> hit = CentreCast(maxDistance, layerMask);
        if (!hit || (!tag.empty() && !hit->collider->CompareTag(tag))) {
            return nullptr;
        }
        return EngineUtilityExtension::TryGetObjectOfType<T>(*hit->collider);
    }

    engine::Collider* HoveredCollider() const { return cachedRaycastCollider.Get(); }
    IOutlineRenderer* TargetRender() const { return targetRender.Get(); }
    std::uint32_t CombinedLayerMask() const { return combinedLayerMask; }
    void DisableOldOutline();
    void TutorialToggleRaycastShooter(bool disable) { tutorialDisable = disable; }

    // Pauses hovering while a source holds the control panel's focus; not subscribed to the key.
    void ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) override;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    std::optional<engine::RaycastHit> CentreCast(float maxDistance, std::uint32_t layerMask) const;
    engine::Camera* AimCamera() const;
    void Hover();

    engine::Ref<IOutlineRenderer> targetRender;
    engine::Ref<engine::Collider> cachedRaycastCollider;
    std::uint32_t combinedLayerMask = 0;
    std::map<std::string, bool, std::less<>> beforeExecutionState;
};
