/*
 * Changes the top bar's visibility and canvas sorting for open screens and puts the earlier look
 * back when they close. OnHighlight saves the current look in cachedState under the caller's key,
 * then applies the requested one; OnReset takes that entry out and restores it. An entry may hold
 * a look set by another screen, so nested screens have to reset in the reverse order of their
 * requests.
 */
#include "game/ui/topbar/TopBarCanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

using Fennick::Soft::Message;

void TopBarCanvasController::Awake() {
    Message::Use<std::string>().With(this).Sub(Highlight);
}

void TopBarCanvasController::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(Highlight);
}

void TopBarCanvasController::OnHighlight(const std::string& sourceKey, HighlightType type,
                                         int currentCanvasOrder) {
    // The first request of a key keeps the look from before it; a repeat does not overwrite it.
    if (!cachedState.contains(sourceKey)) {
        StackState state;
        state.allActive = GetGameObject().ActiveInHierarchy();
        if (allCanvas) {
            state.allCanvasOverrideSorting = allCanvas->OverrideSorting();
            state.allCanvasOrder = allCanvas->SortingOrder();
        }
        if (rightCanvas) {
            state.rightCanvasOverrideSorting = rightCanvas->OverrideSorting();
            state.rightCanvasOrder = rightCanvas->SortingOrder();
        }
        // If screen A asks at order 100 and B then at 200, both for the whole bar, B's entry holds
        // A's 101. Resetting B returns the bar to 101, and resetting A returns it to the original
        // look.
        cachedState.emplace(sourceKey, state);
    }
    switch (type) {
        case HighlightType::All:
            // An earlier Hide under another key may have left the bar off.
            GetGameObject().SetActive(true);
            // Drops a lift left by RightSideOnly, so the right side sorts with the rest of the
            // bar; its order value is kept.
            SetSorting(rightCanvas.Get(), false, rightCanvas ? rightCanvas->SortingOrder() : 0);
            // One above the screen's top layer: a screen reaching 120 puts the bar at 121.
            SetSorting(allCanvas.Get(), true, currentCanvasOrder + 1);
            break;
        case HighlightType::RightSideOnly:
            GetGameObject().SetActive(true);
            SetSorting(allCanvas.Get(), false, allCanvas ? allCanvas->SortingOrder() : 0);
            SetSorting(rightCanvas.Get(), true, currentCanvasOrder + 1);
            break;
        case HighlightType::Hide:
            // Sorting is left alone, since a hidden bar draws nothing.
            GetGameObject().SetActive(false);
            break;
    }
}

void TopBarCanvasController::OnReset(const std::string& sourceKey) {
    const auto found = cachedState.find(sourceKey);
    if (found == cachedState.end()) {
        // Nothing saved: the bar shown with its default sorting.
        GetGameObject().SetActive(true);
        SetSorting(allCanvas.Get(), false, allCanvas ? allCanvas->SortingOrder() : 0);
        SetSorting(rightCanvas.Get(), false, rightCanvas ? rightCanvas->SortingOrder() : 0);
        return;
    }
    // Copied because the erase below invalidates the iterator. Erasing makes the next request
    // under this key take a fresh snapshot.
    const StackState state = found->second;
    cachedState.erase(found);
    GetGameObject().SetActive(state.allActive);
    SetSorting(allCanvas.Get(), state.allCanvasOverrideSorting, state.allCanvasOrder);
    SetSorting(rightCanvas.Get(), state.rightCanvasOverrideSorting, state.rightCanvasOrder);
}

void TopBarCanvasController::SetSorting(engine::Canvas* canvas, bool overrideSorting, int order) const {
    if (canvas) {
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(order);
    }
}
