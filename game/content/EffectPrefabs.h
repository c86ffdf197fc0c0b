#pragma once

// The world effects and the pool they are spawned from: "fx_smoke", the short puff of dust a
// delivered box raises where it lands, in the "EffectPool".

namespace engine {
class Engine;
}

namespace EffectPrefabs {

// Makes the effect pool (or keeps the one there is) and registers the effects with the catalogue;
// registering again replaces them.
void Register(engine::Engine& engine);

}  // namespace EffectPrefabs
