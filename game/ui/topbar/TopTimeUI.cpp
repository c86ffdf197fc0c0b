#include "game/ui/topbar/TopTimeUI.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/world/clock/GameClock.h"

void TopTimeUI::Start() {
    GameClock* clock = GameClock::Instance();
    if (!clock) {
        engine::Log::Error("TopTimeUI: no game clock in the scene; the day and time stay blank");
        return;
    }
    Draw(clock->GameTime());
    clock->AddTimeChangedListener(this, [this](const engine::DateTime& time) { Draw(time); });
}

void TopTimeUI::OnDestroy() {
    if (GameClock* clock = GameClock::Instance()) {
        clock->RemoveTimeChangedListener(this);
    }
}

std::string TopTimeUI::TimeText(engine::DateTime time) {
    const int hour = time.Hour();
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d %s", twelve, time.Minute(), hour < 12 ? "AM" : "PM");
    return text;
}

void TopTimeUI::Draw(engine::DateTime time) {
    if (dayText) {
        dayText->SetText("Day " +
                         std::to_string(GameClock::GetDayPast(time, GameClockSaveData::StartCountDateTime)));
    }
    if (timeText) {
        timeText->SetText(TimeText(time));
    }
}
