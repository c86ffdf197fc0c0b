#pragma once

namespace engine {

// Whether a query reports trigger colliders: as the world's setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
