#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class Mask;

// The enabled UI components of one object, registered by role. One of each single part counts.
struct ObjectUiComponents {
    Canvas* canvas = nullptr;
    // A canvas that is there but disabled hides the object's subtree.
    bool canvasDisabled = false;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<const ILayoutElement*> layoutSources;
};

// The rectangle of a UI element, placed relative to its parent's rectangle.
//   size     = parent size * (anchorMax - anchorMin) + sizeDelta
//   position = the point between the anchors at the pivot's fraction, plus anchoredPosition
// The object's Transform carries the result: its local position is written from the anchored position
// (writing the Transform's local position directly moves the anchored position too), and its local
// scale and rotation apply as they are. A root canvas drives its own rect to cover the screen.
// UI space is screen pixels with the origin at the lower-left corner and y up.
class RectTransform final : public UiBehaviour {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() : UiBehaviour(UiRole::RectTransform) {}

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(const glm::vec2& anchor);
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& sizeDelta);

    // Sets the size along one axis, keeping the anchors: sizeDelta takes up the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` in from it, with the given size on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rect in its own space: the pivot is the origin.
    UiRect Rect() const;
    // The same given the parent's rect, for walks that go parents first.
    UiRect RectIn(const UiRect& parentRect) const;
    glm::vec2 Size() const { return Rect().Size(); }
    // The rect in the parent's space (its pivot is the origin there), ignoring scale and rotation.
    UiRect RectInParent() const;

    glm::vec3 LocalScale() const;
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The screen-space bounds of the world corners.
    UiRect ScreenRect() const;

    // The point of the rect's plane under a screen point, in the rect's own space; false when the
    // plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint);
    // The same for a placement given as a matrix from local space to the screen.
    static bool ScreenPointToLocal(const glm::mat4& localToScreen, const glm::vec2& screenPoint,
                                   glm::vec2& localPoint);

    // Brings this transform's local position up to date with its anchored position, ancestors first.
    void SyncHierarchy() const;
    // The same for this object alone; the UI's walks call it parents first, with the parent's rect.
    void SyncPosition() const;
    void SyncPositionIn(const UiRect& parentRect) const;

    // The canvas on this object, while it is enabled.
    Canvas* CanvasHere() const { return uiComponents_.canvas; }
    const ObjectUiComponents& UiComponents() const { return uiComponents_; }
    const RectTransform* ParentRectTransform() const;
    // The RectTransform of this object's child at `index` (null when it has none). Remembered
    // between calls: the UI's walks ask for every node every frame.
    RectTransform* ChildRectTransform(std::size_t index) const;

private:
    friend class UiBehaviour;
    friend class Canvas;

    UiRect ParentRect() const;
    bool IsRootCanvasRect() const;
    glm::vec2 AnchorReference(const UiRect& parentRect) const;
    void WriteLocalPosition() const;
    void WriteLocalPosition(const UiRect& parentRect) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    mutable glm::vec2 anchoredPosition_{0.f};
    // What was last written to the Transform, and the anchor point it was written against.
    mutable glm::vec2 writtenLocal_{0.f};
    mutable glm::vec2 writtenReference_{0.f};
    mutable bool written_ = false;
    ObjectUiComponents uiComponents_;
    mutable Ref<RectTransform> parentRect_;
    mutable const Transform* cachedParent_ = nullptr;
    struct ChildRect {
        const Transform* child = nullptr;
        Ref<RectTransform> rect;
    };
    mutable std::vector<ChildRect> childRects_;
};

}  // namespace engine
