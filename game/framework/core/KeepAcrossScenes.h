#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor::Core::Runtime {

// Keeps the first object that carries it alive across scene loads. Every later carrier, in any scene
// and under any name, is destroyed at once in its creation step while the first still lives.
class KeepAcrossScenes : public engine::Component {
public:
    static constexpr int kExecutionOrder = -999;

    void Awake() override;

private:
    // One slot for the whole class; a destroyed holder counts as none.
    inline static engine::Ref<KeepAcrossScenes> m_instance;
};

}  // namespace Vantor::Core::Runtime
