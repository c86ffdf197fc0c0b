#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// While one is alive, components added to active objects wait for their Awake/OnEnable until
// the batch ends, so a builder can put a whole tree together before any of it runs; this is
// how instantiating a prefab or building a scene behaves. Batches nest; the outermost runs them.
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

    static bool IsDeferring();
    static void Defer(Component* component);
};

}  // namespace engine
