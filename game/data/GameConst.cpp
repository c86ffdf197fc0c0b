#include "game/data/GameConst.h"

#include <cmath>

#include "engine/text/NumberFormat.h"

std::string GameConst::FormatMoney(float amount, const engine::Culture& culture) {
    const float fraction = std::fabs(std::fmod(amount, 1.f));
    if (fraction >= 0.01f && fraction <= 0.99f) {
        return engine::NumberFormat::Composite(culture, "{0:0.00}", amount);
    }
    // The default rounding mode rounds halves to even. "0" never switches to exponent notation and
    // shows a rounded -0 as "0".
    return engine::NumberFormat::Composite(culture, "{0:0}", std::nearbyint(amount));
}
