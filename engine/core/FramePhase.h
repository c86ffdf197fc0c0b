#pragma once

namespace engine {

// Points of the frame where engine modules hook in; see FrameLoop for the whole order.
enum class FramePhase {
    Input,
    PhysicsStep,       // per fixed step, before FixedUpdate: step the world, deliver contacts
    AfterFixedUpdate,  // per fixed step: resume next-physics-step waits
    AfterUpdate,       // resume next-frame, delay and wait-until routines
    Tweens,
    Render,
    EndOfFrame,  // after destroys and scene activation
    Count,
};

}  // namespace engine
