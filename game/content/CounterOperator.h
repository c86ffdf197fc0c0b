#pragma once

// A player working a counter through the screens' own buttons, one press every few frames as a
// person at the counter would: each goods item tapped to scan it, the held-out payment tapped, the
// cash screen's change counted out from the biggest bill down and confirmed, the card keypad typed to
// the bill and confirmed. It can stop at the first screen of one kind after its first entry and
// leave that screen open, to look at a checkout in the middle.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}
class CashierCounter;

class CounterOperator {
public:
    // Where it stops; `Never` serves every customer to the end.
    enum class StopAt { Never, CashEntry, CardEntry };

    // Frames between two presses.
    static constexpr int kFramesPerPress = 4;

    // Works `counter` while the player is mounted at it; a counter gone leaves the operator idle.
    explicit CounterOperator(CashierCounter& counter, StopAt stopAt = StopAt::Never);

    // Called once a frame, before the frame is stepped.
    void Tick();
    // Payment screens opened so far (one a customer).
    int ScreensOpened() const { return screensOpened_; }
    // The stop was reached: the screen of that kind is on top with its first entry made.
    bool Stopped() const { return stopped_; }

    // A tap on the screen where the main camera sees that world point.
    static void TapAt(const glm::vec3& world);

    // Told of each payment screen the first frame it is on top, with the bill it takes.
    std::function<void(const engine::Component& screen, float bill)> onScreenOpened;
    // While set, a payment held out at the counter is left alone.
    bool holdPayment = false;

private:
    // True the first frame a payment screen is on top this opening; it is counted then.
    bool Opened(const engine::Component& screen, float bill);

    engine::Ref<CashierCounter> counter_;
    StopAt stopAt_ = StopAt::Never;
    const engine::Component* screenAt_ = nullptr;
    int tick_ = 0;
    int screensOpened_ = 0;
    bool stopped_ = false;
};
