#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/CurrentInstance.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.Parent(); node; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

// Folds the canvas groups above an object into alpha and raycast blocking; false when a disabled
// canvas above it hides it.
bool FoldAncestors(const GameObject& object, float& alpha, bool& blocksRaycasts) {
    bool groupsApply = true;
    for (const Transform* node = object.GetTransform().Parent(); node; node = node->Parent()) {
        const auto* rect = node->GetGameObject().GetComponent<RectTransform>();
        if (!rect) {
            continue;
        }
        const ObjectUiComponents& parts = rect->UiComponents();
        if (parts.canvasDisabled) {
            return false;
        }
        if (parts.group && groupsApply) {
            alpha *= parts.group->Alpha();
            blocksRaycasts = blocksRaycasts && parts.group->BlocksRaycasts();
            groupsApply = !parts.group->IgnoreParentGroups();
        }
    }
    return true;
}

UiRect ScreenBounds(const glm::mat4& localToScreen, const UiRect& rect) {
    glm::vec2 min(1e30f);
    glm::vec2 max(-1e30f);
    for (const glm::vec2 corner :
         {rect.Min(), glm::vec2(rect.x, rect.YMax()), rect.Max(), glm::vec2(rect.XMax(), rect.y)}) {
        const glm::vec2 screen(localToScreen * glm::vec4(corner, 0.f, 1.f));
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return UiRect::MinMax(min, max);
}

}  // namespace

UiSystem::UiSystem(FrameLoop& loop) : loop_(loop), events_(*this) {
    renderHandler_ = loop_.AddHandler(FramePhase::Render, [this] { UpdateLayout(); });
}

UiSystem::~UiSystem() {
    loop_.RemoveHandler(renderHandler_);
}

UiSystem& UiSystem::Current() {
    return CurrentInstance<UiSystem>::Get();
}

void UiSystem::RegisterCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::OnScreenChanged() {
    for (Canvas* canvas : canvases_) {
        canvas->DriveTransform();
    }
}

void UiSystem::UpdateLayout() {
    if (inLayout_) {
        return;  // a layout group asked for a layout while one runs
    }
    inLayout_ = true;
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i];
        if (canvas->IsRootCanvas()) {
            canvas->DriveTransform();
            LayoutNode(canvas->FindRectTransform(), UiRect{});
        }
    }
    inLayout_ = false;
}

void UiSystem::LayoutNode(const RectTransform* rect, const UiRect& parentRect) {
    if (!rect || !rect->GetGameObject().ActiveSelf()) {
        return;
    }
    rect->SyncPositionIn(parentRect);
    const UiRect own = rect->RectIn(parentRect);
    if (LayoutGroup* layout = rect->UiComponents().layoutGroup) {
        layout->ApplyLayout();
    }
    for (std::size_t i = 0; i < rect->GetTransform().ChildCount(); ++i) {
        LayoutNode(rect->ChildRectTransform(i), own);
    }
}

void UiSystem::CollectSortingRoots() {
    sortingRoots_.clear();
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsSortingRoot()) {
            continue;
        }
        const Canvas& root = canvas->RootCanvas();
        sortingRoots_.push_back({canvas, root.GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                                 canvas->SortingOrder(), root.PlaneDistance(), Depth(canvas->GetTransform()),
                                 canvas->EnableStamp()});
    }
    // Bottom first: camera canvases under overlays, lower orders under higher, the farther camera
    // canvas under the nearer, a parent under its nested canvas, then the earlier enabled.
    std::sort(sortingRoots_.begin(), sortingRoots_.end(), [](const SortEntry& a, const SortEntry& b) {
        return std::tie(a.overlay, a.order, b.distance, a.depth, a.enableStamp) <
               std::tie(b.overlay, b.order, a.distance, b.depth, b.enableStamp);
    });
}

void UiSystem::BuildDrawOrder(UiDrawOrder& out) {
    out.Clear();
    CollectSortingRoots();
    for (const SortEntry& entry : sortingRoots_) {
        WalkState state;
        state.sortingOrder = entry.order;
        if (FoldAncestors(entry.canvas->GetGameObject(), state.alpha, state.blocksRaycasts)) {
            const RectTransform* parent = entry.canvas->GetRectTransform().ParentRectTransform();
            DrawNode(entry.canvas->FindRectTransform(), state, parent ? parent->Rect() : UiRect{}, true, out);
        }
    }
}

void UiSystem::DrawNode(const RectTransform* rect, WalkState state, const UiRect& parentRect,
                        bool sortingRoot, UiDrawOrder& out) {
    if (!rect || !rect->GetGameObject().ActiveSelf()) {
        return;  // not UI, or inactive
    }
    const ObjectUiComponents& parts = rect->UiComponents();
    if (!sortingRoot && (parts.canvasDisabled || (parts.canvas && parts.canvas->OverrideSorting()))) {
        return;  // hidden, or drawn with its own sorting order
    }
    if (parts.group) {
        const bool ignore = parts.group->IgnoreParentGroups();
        state.alpha = (ignore ? 1.f : state.alpha) * parts.group->Alpha();
        state.blocksRaycasts = (ignore || state.blocksRaycasts) && parts.group->BlocksRaycasts();
    }
    rect->SyncPositionIn(parentRect);
    const glm::mat4& matrix = rect->GetTransform().LocalToWorldMatrix();
    const UiRect localRect = rect->RectIn(parentRect);
    const bool visible = !parts.mask || parts.mask->ShowMaskGraphic();
    for (Graphic* graphic : parts.graphics) {
        UiDrawItem& item = out.items.emplace_back();
        item.graphic = graphic;
        item.localToScreen = matrix;
        item.localRect = localRect;
        item.alpha = state.alpha;
        item.clip = state.clip;
        item.sortingOrder = state.sortingOrder;
        item.visible = visible;
        item.blocksRaycasts = state.blocksRaycasts;
    }
    if (parts.mask) {
        UiClip clip;
        clip.parent = state.clip;
        clip.localToScreen = matrix;
        clip.localRect = localRect;
        clip.screenBounds = ScreenBounds(matrix, localRect);
        if (state.clip >= 0) {
            clip.screenBounds =
                clip.screenBounds.Intersect(out.clips[static_cast<std::size_t>(state.clip)].screenBounds);
        }
        state.clip = static_cast<int>(out.clips.size());
        out.clips.push_back(clip);
    }
    for (std::size_t i = 0; i < rect->GetTransform().ChildCount(); ++i) {
        DrawNode(rect->ChildRectTransform(i), state, localRect, false, out);
    }
}

bool UiSystem::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        const auto* group = node->GetGameObject().GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled()) {
            if (!group->Interactable()) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace engine
