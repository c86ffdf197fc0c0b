#pragma once

#include <cstdint>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "engine/text/DateTime.h"
#include "game/data/records/BaseObjectData.h"

// The game clock's time and the store's open state, under "GameClockSave". The time is a game
// date-time of the unspecified kind, days counted from 0001-01-01, kept in its stored 64-bit form.
class GameClockSaveData : public BaseObjectData<GameClockSaveData> {
public:
    // 09:00 of the first day.
    static constexpr engine::DateTime StartCountDateTime{9 * engine::TimeSpan::TicksPerHour};

    bool storeOpen = false;
    // An unspecified moment is stored as its bare ticks.
    std::int64_t lastTime = StartCountDateTime.Ticks();

    void Init() override;

    engine::DateTime GetGameTime() const { return engine::DateTime::FromBinary(lastTime); }
    void SaveGameTime(engine::DateTime gameTime);

    bool GetStoreOpenState() const { return storeOpen; }
    void SetStoreOpenState(bool newStoreState);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"storeOpen", &GameClockSaveData::storeOpen},
                   engine::JsonMember{"lastTime", &GameClockSaveData::lastTime}};
};

extern template class BaseObjectData<GameClockSaveData>;
