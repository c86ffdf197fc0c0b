#pragma once

// The base component of a tutorial panel: a full-screen canvas drawn above every popup, which lifts
// one real control at a time above its dim layer.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialIndex.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class TutorialStep : public engine::Component {
public:
    // The order a lifted control is drawn at, one above the panel.
    static constexpr int kHighlightOrder = 5001;

    // The panel's canvas; the one on the panel's object when the template leaves it unset.
    engine::Ref<engine::Canvas> _canvas;
    TutorialIndex _indexTutorial = TutorialIndex::FirstGuide;

    TutorialIndex IndexOfTutorial() const { return _indexTutorial; }

    // Once after the panel is made, before BeginTutorial: the canvas sorts on its own at 5000.
    virtual void InitStep();
    // Starts the flow; the base activates the panel.
    virtual void BeginTutorial();
    // Draws the target above the dim layer on a canvas of its own at 5001; baseCanvasOrder is the
    // order its own canvas had, -1 when it had none. The lifted target lets taps through to the
    // tap-through button the step lays over it.
    virtual void HighlightTarget(engine::GameObject& target, int& baseCanvasOrder);
    // Puts a lifted target back: a canvas the lift added (an order of 0 or less) is removed, an own
    // canvas gets its order back and the target takes taps again. Nothing without a canvas.
    virtual void RemoveHighlightTarget(engine::GameObject& target, int baseCanvasOrder);
    // Moves toChange to the target's world position (pointers and tap-through buttons).
    virtual void SetPositionToTarget(engine::Transform& toChange, engine::Transform& target);
    // Gives toStretch the target's anchors and size, keeping its own parent and sibling place.
    virtual void StretchRectToMatchTarget(engine::RectTransform& toStretch, engine::RectTransform& target);

    // Completes the tutorial on the service and destroys the panel.
    void SelfFinishTutorial();

protected:
    engine::Canvas* PanelCanvas();
};
