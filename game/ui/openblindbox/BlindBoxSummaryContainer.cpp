/*
 * Collects the results of the opened blind boxes and shows them as a list. AddItem fills the next
 * row and adds its profit to a running total; Show then writes the total, switches the object on
 * and returns one tween over the rows. ResetState must come before a new list, because the row
 * index and the total otherwise carry on from the last one.
 */
#include "game/ui/openblindbox/BlindBoxSummaryContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameConst.h"
#include "game/utility/UXUtility.h"

namespace {

std::string Hex(const glm::vec4& colour) {
    const auto channel = [](float value) {
        // Clamping keeps a channel within two hex digits, so six digits and the terminator fit the
        // buffer: 0.17 gives 43.35, rounds to 43 and prints as 2B.
        return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
    };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
    return hex;
}

}  // namespace

void BlindBoxSummaryContainer::ResetState() {
    indexVisual = 0;
    totalProfit = 0.f;
    for (const auto& row : openedItems) {
        if (row) {
            row->ResetState();
        }
    }
    GetGameObject().SetActive(false);
}

void BlindBoxSummaryContainer::AddItem(const std::string& icon, const std::string& name, float profit) {
    if (indexVisual >= static_cast<int>(openedItems.size())) {
        return;
    }
    if (const auto& row = openedItems[static_cast<std::size_t>(indexVisual)]) {
        row->SetData(indexVisual % RowLooks, icon, name, profit);
    }
    ++indexVisual;
    totalProfit += profit;
}

std::string BlindBoxSummaryContainer::TotalText(float total, const glm::vec4& positive,
                                                const glm::vec4& negative) {
    const bool gain = total > 0.f;
    char amount[32];
    // The sign is printed separately, hence fabs: a total of -1.5 gives sprite 1, the negative
    // colour and -1.50.
    std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(std::fabs(total)));
    return std::string("<sprite=") + (gain ? "0" : "1") + "> profit: <color=#" +
           Hex(gain ? positive : negative) + ">" + (gain ? "+" : "-") + amount +
           std::string(GameConst::CURRENCY_TYPE) + "</color>";
}

engine::Tween BlindBoxSummaryContainer::Show() {
    UXUtility::PlaySfx(ShowSound);
    if (totalText) {
        totalText->SetText(TotalText(totalProfit, positiveColor, negativeColor));
    }
    GetGameObject().SetActive(true);
    engine::Sequence sequence = engine::Engine::Current().Tweens().CreateSequence();
    for (auto row = openedItems.rbegin(); row != openedItems.rend(); ++row) {
        if (*row) {
            // Inserting at 0 starts the rows' tweens together instead of one after another.
            if (const engine::Tween show = (*row)->PlayShow(); show.IsActive()) {
                sequence.Insert(0.f, show);
            }
        }
    }
    sequence.SetTarget(this);
    return sequence;
}
