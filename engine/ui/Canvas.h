#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Camera;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything
    ScreenSpaceCamera,   // laid out over the screen like an overlay, but drawn beneath every overlay canvas
};

// The root of a UI tree, or a nested canvas. A root canvas covers the screen: its rect is the screen
// size divided by its scale factor (from a CanvasScaler on the same object, else 1). Root canvases
// and nested canvases with override sorting are drawn and hit in sorting order, higher on top;
// a nested canvas without it is part of its parent. A disabled canvas hides its subtree.
class Canvas final : public UiBehaviour {
public:
    Canvas() : UiBehaviour(UiRole::Canvas) {}

    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The camera a ScreenSpaceCamera canvas is drawn by; none while unset or once it is destroyed.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // Among camera canvases of one sorting order the nearer one is on top.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // Sorted on its own: a root canvas, or a nested one with override sorting.
    bool IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    float ScaleFactor() const;
    // The root canvas's rect size in canvas units.
    glm::vec2 CanvasSize() const;

    // Places a root canvas's transform over the screen at its scale factor; the UI calls it when the
    // screen or the scaler changes, and each layout pass.
    void DriveTransform();

    std::uint64_t EnableStamp() const { return enableStamp_; }

    // A canvas that starts disabled hides its subtree from the start.
    void Awake() override;
    void OnUiEnable() override;
    void OnUiDisable() override;
    void OnDestroy() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float planeDistance_ = 100.f;
    Ref<Camera> worldCamera_;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
    std::uint64_t enableStamp_ = 0;
};

}  // namespace engine
