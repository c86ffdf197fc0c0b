#pragma once

#include "game/utility/fly/FlyItemBase.h"

// A reward icon that follows a curve through a point pushed to one side of the way, growing and
// then shrinking; neighbouring icons of a burst bow to opposite sides.
class FlyConstructionItem : public FlyItemBase {
public:
    // Where along the way the curve's middle point lies, and how far it is pushed sideways,
    // relative to the distance.
    float curveRatio = 0.3f;
    float curveHeightRatio = 0.3f;

    void StartTween(std::function<void(int)> callBack) override;
};
