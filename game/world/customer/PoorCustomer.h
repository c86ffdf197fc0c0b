#pragma once

// A passer-by who may turn in at the entrance while the store is open and some shelf has a free
// standing point, looks at shelves without buying and leaves along its roam path. It is neither
// counted among the customers inside nor saved.

#include <string_view>

#include "engine/async/Task.h"
#include "game/world/customer/ShelfVisitor.h"

class PoorCustomer : public ShelfVisitor {
public:
    // The tag of the store's entrance trigger.
    static constexpr std::string_view kEntranceTag = "Entrance";
    static constexpr float kThinkMin = 0.7f;
    static constexpr float kThinkMax = 1.5f;

    PoorCustomer() : ShelfVisitor(kThinkMin, kThinkMax) {}

    // A normal roam path, a look, then the run of actions (not awaited).
    void Init() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<void> RunAction();
    // The roam walk; ends the visitor at the path's end.
    engine::Task<void> MoveWithPath();
};
