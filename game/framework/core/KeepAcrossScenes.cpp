#include "game/framework/core/KeepAcrossScenes.h"

#include "engine/core/GameObject.h"

namespace Vantor::Core::Runtime {

void KeepAcrossScenes::Awake() {
    if (m_instance) {
        DestroyImmediate(&GetGameObject());
        return;
    }
    DontDestroyOnLoad(this);
    m_instance = this;
}

}  // namespace Vantor::Core::Runtime
