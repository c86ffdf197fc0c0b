#include "game/utility/PopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

void PopUpVisual::OnDisable() {
    engine::Engine::Current().Tweens().Complete(&GetTransform());
}
