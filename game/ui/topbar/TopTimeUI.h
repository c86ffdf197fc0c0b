#pragma once

// The game day ("Day 0" on the first play day) and the game clock on a 12-hour face ("09:00 AM"),
// redrawn on every tick of the store's clock.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

namespace engine {
class Text;
}

class TopTimeUI : public engine::Component {
public:
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> timeText;

    void Start() override;
    void OnDestroy() override;

    // "hh:mm tt" in the invariant culture.
    static std::string TimeText(engine::DateTime time);

private:
    void Draw(engine::DateTime time);
};
