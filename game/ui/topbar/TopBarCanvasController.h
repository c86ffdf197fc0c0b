#pragma once

// Lifts the whole top bar, or only its right side, above a screen while that screen is open, or
// hides the bar, on the screens' "HighlightTopBar" requests; each reset gives back the look the bar
// had before the first request of that source key.

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/topbar/IOnHighlightTopBar.h"

namespace engine {
class Canvas;
}

class TopBarCanvasController : public engine::Component, public IOnHighlightTopBar {
public:
    // The bar's look saved for one source key.
    struct StackState {
        bool allActive = true;
        bool rightCanvasOverrideSorting = false;
        int rightCanvasOrder = -1;
        int allCanvasOrder = -1;
        bool allCanvasOverrideSorting = false;
    };

    // The canvas of the whole bar (on the bar's own object) and of its right side.
    engine::Ref<engine::Canvas> allCanvas;
    engine::Ref<engine::Canvas> rightCanvas;
    std::unordered_map<std::string, StackState> cachedState;

    void Awake() override;
    void OnDestroy() override;

    void OnHighlight(const std::string& sourceKey, HighlightType type, int currentCanvasOrder) override;
    void OnReset(const std::string& sourceKey) override;

private:
    void SetSorting(engine::Canvas* canvas, bool overrideSorting, int order) const;
};
