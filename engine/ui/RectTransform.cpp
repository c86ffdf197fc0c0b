#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    SyncPosition();  // takes in a move made through the Transform before the reference point changes
    anchorMin_ = min;
    anchorMax_ = max;
    WriteLocalPosition();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    SyncPosition();
    pivot_ = pivot;
    WriteLocalPosition();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncPosition();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    anchoredPosition_ = position;
    WriteLocalPosition();
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    SyncPosition();
    sizeDelta_ = sizeDelta;
    WriteLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 sizeDelta = sizeDelta_;
    sizeDelta[i] = size - ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    SyncPosition();
    anchorMin_[axis] = far ? 1.f : 0.f;
    anchorMax_[axis] = anchorMin_[axis];
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = far ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    WriteLocalPosition();
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    if (parent != cachedParent_ || !parentRect_) {
        cachedParent_ = parent;
        parentRect_ = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    }
    return parentRect_.Get();
}

RectTransform* RectTransform::ChildRectTransform(std::size_t index) const {
    const std::vector<Transform*>& children = GetTransform().Children();
    if (index >= children.size()) {
        return nullptr;
    }
    childRects_.resize(children.size());
    ChildRect& slot = childRects_[index];
    // A child without one is asked again: it may have gained one since.
    if (slot.child != children[index] || !slot.rect) {
        slot.child = children[index];
        slot.rect = children[index]->GetGameObject().GetComponent<RectTransform>();
    }
    return slot.rect.Get();
}

UiRect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Rect() : UiRect{};
}

bool RectTransform::IsRootCanvasRect() const {
    return uiComponents_.canvas && uiComponents_.canvas->IsRootCanvas();
}

UiRect RectTransform::Rect() const {
    return RectIn(IsRootCanvasRect() ? UiRect{} : ParentRect());
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    if (IsRootCanvasRect()) {
        const glm::vec2 size = uiComponents_.canvas->CanvasSize();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const glm::vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

UiRect RectTransform::RectInParent() const {
    SyncPosition();
    UiRect rect = Rect();
    const glm::vec3& origin = GetTransform().LocalPosition();
    rect.x += origin.x;
    rect.y += origin.y;
    return rect;
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SyncPosition() const {
    if (!IsRootCanvasRect()) {
        SyncPositionIn(ParentRect());
    }
}

void RectTransform::SyncPositionIn(const UiRect& parentRect) const {
    if (IsRootCanvasRect()) {
        return;  // the canvas places itself over the screen
    }
    const glm::vec3 local = GetTransform().LocalPosition();
    if (written_ && (local.x != writtenLocal_.x || local.y != writtenLocal_.y)) {
        // Moved through the Transform: the move counts against the layout it was made in.
        anchoredPosition_ = glm::vec2(local) - writtenReference_;
    }
    WriteLocalPosition(parentRect);
}

void RectTransform::WriteLocalPosition() const {
    if (!IsRootCanvasRect()) {
        WriteLocalPosition(ParentRect());
    }
}

void RectTransform::WriteLocalPosition(const UiRect& parentRect) const {
    const glm::vec2 reference = AnchorReference(parentRect);
    const glm::vec2 wanted = reference + anchoredPosition_;
    const glm::vec3 local = GetTransform().LocalPosition();
    written_ = true;
    writtenReference_ = reference;
    writtenLocal_ = wanted;
    if (local.x != wanted.x || local.y != wanted.y) {
        GetTransform().SetLocalPosition(glm::vec3(wanted, local.z));
    }
}

void RectTransform::SyncHierarchy() const {
    if (const RectTransform* parent = ParentRectTransform()) {
        parent->SyncHierarchy();
    }
    SyncPosition();
}

glm::vec3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}

void RectTransform::SetLocalScale(const glm::vec3& scale) {
    GetTransform().SetLocalScale(scale);
}

glm::vec3 RectTransform::LocalEulerAngles() const {
    return GetTransform().LocalEulerAngles();
}

void RectTransform::SetLocalEulerAngles(const glm::vec3& degrees) {
    GetTransform().SetLocalEulerAngles(degrees);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    SyncHierarchy();
    const UiRect r = Rect();
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.f, 1.f)); };
    return {at(r.x, r.y), at(r.x, r.YMax()), at(r.XMax(), r.YMax()), at(r.XMax(), r.y)};
}

UiRect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& corner : corners) {
        min = glm::min(min, glm::vec2(corner));
        max = glm::max(max, glm::vec2(corner));
    }
    return UiRect::MinMax(min, max);
}

bool RectTransform::ScreenPointToLocal(const glm::mat4& localToScreen, const glm::vec2& screenPoint,
                                       glm::vec2& localPoint) {
    const glm::mat4 toLocal = glm::inverse(localToScreen);
    // A ray into the screen through the point, met with the rect's plane (z = 0 in its own space).
    const glm::vec3 origin(toLocal * glm::vec4(screenPoint, 0.f, 1.f));
    const glm::vec3 direction(toLocal * glm::vec4(0.f, 0.f, 1.f, 0.f));
    if (std::abs(direction.z) < 1e-6f) {
        return false;
    }
    const float t = -origin.z / direction.z;
    localPoint = glm::vec2(origin) + t * glm::vec2(direction);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                       const glm::vec2& screenPoint, glm::vec2& localPoint) {
    rect.SyncHierarchy();
    return ScreenPointToLocal(rect.GetTransform().LocalToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace engine
