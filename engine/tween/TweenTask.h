#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/tween/Tween.h"

namespace engine {

// Awaits a tween's end: true when it completed, false when it was killed. Cancelling the token
// kills the tween and ends the wait with OperationCanceled.
Task<bool> AwaitTween(Tween tween, CancellationToken token = {});

}  // namespace engine
