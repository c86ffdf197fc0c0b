#include "engine/core/ActivationBatch.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct BatchState {
    int depth = 0;
    std::vector<Ref<Component>> deferred;
};

BatchState& State() {
    static BatchState state;
    return state;
}

}  // namespace

ActivationBatch::ActivationBatch() {
    ++State().depth;
}

ActivationBatch::~ActivationBatch() {
    if (--State().depth > 0) {
        return;
    }
    // An Awake may open a batch of its own; it runs only what it deferred itself.
    auto deferred = std::move(State().deferred);
    State().deferred.clear();
    // Creation steps follow the execution order, as the per-frame hooks do; equal orders keep the
    // order the components were added in.
    std::stable_sort(deferred.begin(), deferred.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return (a ? a->ExecutionOrder() : 0) < (b ? b->ExecutionOrder() : 0);
    });
    for (auto& component : deferred) {
        if (Component* alive = component.Get()) {
            alive->RefreshState();
        }
    }
}

bool ActivationBatch::IsDeferring() {
    return State().depth > 0;
}

void ActivationBatch::Defer(Component* component) {
    State().deferred.emplace_back(component);
}

}  // namespace engine
