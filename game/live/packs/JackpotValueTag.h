#pragma once

// The value tag of a jackpot item ("X2 VALUE"), hidden while the multiplier is no jackpot.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

class JackpotValueTag : public engine::Component {
public:
    engine::Ref<engine::Text> valueText;

    void Toggle(float jackpotValue);
};
