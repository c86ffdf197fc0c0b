#pragma once

// A browser placed inside the store while the player works a counter: it looks at shelves without
// buying and leaves by a move-out path. It is neither counted among the customers inside nor saved.

#include "engine/async/Task.h"
#include "game/world/customer/ShelfVisitor.h"

class WalkAroundCustomer : public ShelfVisitor {
public:
    static constexpr float kThinkMin = 1.5f;
    static constexpr float kThinkMax = 3.f;

    WalkAroundCustomer() : ShelfVisitor(kThinkMin, kThinkMax) {}

    // A move-out path, a look, then the run of actions (not awaited).
    void Init() override;

protected:
    // Inside from the start, so the agent is on before the first shelf.
    engine::Task<void> GoShopping() override;

private:
    engine::Task<void> RunAction();
};
