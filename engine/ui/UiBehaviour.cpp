#include "engine/ui/UiBehaviour.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
void SetPart(T*& slot, T* part, bool enabled) {
    if (enabled && !slot) {
        slot = part;
    } else if (!enabled && slot == part) {
        slot = nullptr;
    }
}

template <class T>
void ListPart(std::vector<T*>& list, T* part, bool enabled) {
    std::erase(list, part);
    if (enabled) {
        list.push_back(part);
    }
}

}  // namespace

RectTransform* UiBehaviour::FindRectTransform() const {
    if (role_ == UiRole::RectTransform) {
        return const_cast<RectTransform*>(static_cast<const RectTransform*>(this));
    }
    if (!rect_) {
        rect_ = GetComponent<RectTransform>();
    }
    return rect_.Get();
}

RectTransform& UiBehaviour::GetRectTransform() {
    if (RectTransform* found = FindRectTransform()) {
        return *found;
    }
    rect_ = GetGameObject().AddComponent<RectTransform>();
    return *rect_;
}

const RectTransform& UiBehaviour::GetRectTransform() const {
    return const_cast<UiBehaviour*>(this)->GetRectTransform();
}

void UiBehaviour::OnEnable() {
    Register(true);
    OnUiEnable();
}

void UiBehaviour::OnDisable() {
    OnUiDisable();
    Register(false);
}

void UiBehaviour::Register(bool enabled) {
    RectTransform* rect = enabled ? &GetRectTransform() : FindRectTransform();
    if (!rect || role_ == UiRole::RectTransform) {
        return;
    }
    ObjectUiComponents& parts = rect->uiComponents_;
    switch (role_) {
        case UiRole::Canvas:
            SetPart(parts.canvas, static_cast<Canvas*>(this), enabled);
            parts.canvasDisabled = !enabled;
            break;
        case UiRole::CanvasGroup:
            SetPart(parts.group, static_cast<CanvasGroup*>(this), enabled);
            break;
        case UiRole::Graphic:
            ListPart(parts.graphics, static_cast<Graphic*>(this), enabled);
            break;
        case UiRole::Mask:
            SetPart(parts.mask, static_cast<Mask*>(this), enabled);
            break;
        case UiRole::LayoutGroup:
            SetPart(parts.layoutGroup, static_cast<LayoutGroup*>(this), enabled);
            break;
        case UiRole::LayoutElement:
            SetPart(parts.layoutElement, static_cast<LayoutElement*>(this), enabled);
            break;
        case UiRole::RectTransform:
        case UiRole::Other:
            break;
    }
    if (const auto* source = dynamic_cast<const ILayoutElement*>(this)) {
        ListPart(parts.layoutSources, source, enabled);
    }
}

}  // namespace engine
