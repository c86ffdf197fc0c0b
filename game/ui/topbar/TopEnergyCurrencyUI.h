#pragma once

// The top bar's energy counter: the amount, coloured by whether it is at the refill cap, and below
// the cap a countdown to the next refilled point, ticking once a real second; a tap opens the pack
// shop on its energy tab.

#include <memory>

#include <glm/vec4.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/currency/Energy.h"
#include "game/data/currency/IValueChangeable.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TopEnergyCurrencyUI : public engine::Component, public IValueChangeable<Energy> {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> amountText;
    // Under the amount; empty at the cap.
    engine::Ref<engine::Text> countdownText;
    glm::vec4 normalColor{0.f, 0.f, 0.f, 1.f};
    glm::vec4 overFlowColor{0.f, 0.f, 0.f, 1.f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange(Energy before, Energy after) override;

    bool IsCountingDown() const { return countdown_ != nullptr; }

private:
    void Refresh();
    void Draw(Energy amount);
    void StopCountdown();
    engine::Task<void> Countdown(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> countdown_;
};
