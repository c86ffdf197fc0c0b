#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class Canvas;
class FrameLoop;
class GameObject;
class RectTransform;

// The engine's UI state: the screen, the enabled canvases and the event system. It lays the UI out
// in the render phase of each frame (root canvases over the screen, then layout groups parents
// first) and on demand before each pointer update, so hits never see a stale layout.
class UiSystem {
public:
    explicit UiSystem(FrameLoop& loop);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();

    ScreenState& GetScreen() { return screen_; }
    EventSystem& Events() { return events_; }

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    void OnScreenChanged();

    void UpdateLayout();
    // Every graphic to draw or hit, bottom first.
    void BuildDrawOrder(UiDrawOrder& out);

    // False when a canvas group on the object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject& object);

private:
    struct WalkState {
        float alpha = 1.f;
        bool blocksRaycasts = true;
        int clip = -1;
        int sortingOrder = 0;
    };
    struct SortEntry {
        Canvas* canvas;
        int overlay;
        int order;
        float distance;
        int depth;
        std::uint64_t enableStamp;
    };

    void CollectSortingRoots();
    // Both walks go through a node's children, each with its RectTransform (null for one that is
    // not UI).
    void LayoutNode(const RectTransform* rect, const UiRect& parentRect);
    void DrawNode(const RectTransform* rect, WalkState state, const UiRect& parentRect, bool sortingRoot,
                  UiDrawOrder& out);

    FrameLoop& loop_;
    std::uint64_t renderHandler_ = 0;
    ScreenState screen_;
    EventSystem events_;
    std::vector<Canvas*> canvases_;
    std::vector<SortEntry> sortingRoots_;
    bool inLayout_ = false;
};

}  // namespace engine
