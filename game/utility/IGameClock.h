#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"

// What the time-of-day music and the analytics need of the store's game clock, the scene singleton that is
// the only source of game time: the store simulation's GameClock implements it.
class IGameClock {
public:
    using TimeChangedListener = std::function<void(const engine::DateTime& gameTime)>;

    virtual ~IGameClock() = default;

    virtual engine::DateTime GameTime() const = 0;
    // Whole days since the first play day.
    virtual int GetDayPast() const = 0;
    // Real seconds since the store was last opened or the end-of-day summary last closed.
    virtual int GetLevelTime() const = 0;
    // Called on every clock tick with the new game time.
    virtual void AddTimeChangedListener(TimeChangedListener listener) = 0;

    // The clock of the loaded scenes; nullptr when there is none.
    static IGameClock* Find() { return engine::GameObject::FindObjectOfType<IGameClock>(); }
};
