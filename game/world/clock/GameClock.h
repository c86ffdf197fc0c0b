#pragma once

#include <memory>

#include "engine/async/IntervalTimer.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/text/DateTime.h"
#include "game/utility/IGameClock.h"
#include "game/utility/MonoSingleton.h"
#include "game/world/clock/DayState.h"
#include "game/world/clock/ListenerList.h"

// The store scene's only source of game time. While the store is open it adds 2 game minutes a
// second of frame time, tells its listeners of each tick, announces dusk at 17:00, closes the store
// at 21:00 and saves the time every 30 ticks. It also counts real seconds as the level time ("LT").
// It restores the time and the open flag when it is created, so it must be added before the other
// components of the store scene start.
class GameClock : public MonoSingleton<GameClock>, public IGameClock {
public:
    static constexpr int DayStartAt = 9;
    static constexpr int NoonTime = 13;
    static constexpr int DuskTime = 17;
    static constexpr int DayEndAt = 21;
    static constexpr int saveInterval = 30;
    // Game minutes a second while the store is open (1 before the first tick of a scene).
    static constexpr int OpenScaleTimeFactor = 2;

    using DayStateListener = ListenerList<DayState>::Listener;
    using DayStartListener = ListenerList<>::Listener;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    engine::DateTime GameTime() const override { return gameTime; }
    // The clock's own state, Day or Night (the type's name is taken, hence the longer name).
    ::DayState CurrentDayState() const { return dayState; }
    int ScaleTimeFactor() const { return scaleTimeFactor; }
    int GetLevelTime() const override { return levelTime; }
    bool IsStoreOpening() const { return isStoreOpening; }
    // Stores the flag at once.
    void SetIsStoreOpening(bool open);

    // Opens the store and starts the ticks from the current game time. Callers offer it only while
    // the store is closed and the hour is at most 20.
    void StartNewDay();
    // To 09:00 of the next day, closed and not ticking.
    void FastForward();
    void ResetLevelTime();

    int GetDayPast() const override;
    // Whole days from start to end, rounded down.
    static int GetDayPast(engine::DateTime end, engine::DateTime start);

    // Listeners added with an owner can be removed by it, one registration a call.
    void AddTimeChangedListener(TimeChangedListener listener) override {
        AddTimeChangedListener(nullptr, std::move(listener));
    }
    void AddTimeChangedListener(const void* owner, TimeChangedListener listener);
    void RemoveTimeChangedListener(const void* owner);
    void AddTimeShiftListener(const void* owner, DayStateListener listener);
    void RemoveTimeShiftListener(const void* owner);
    void AddDayStartListener(const void* owner, DayStartListener listener);
    void RemoveDayStartListener(const void* owner);

    // One tick: the steps of a second of open store.
    void UpdateTime();

private:
    void StartTimeCounter();
    engine::Task<void> TickLoop(engine::CancellationToken token);
    void SaveData();
    void StartLogTime();
    void IncreaseLevelTime();
    ::DayState GetDayState() const;

    engine::DateTime gameTime;
    bool isStoreOpening = false;
    int counterSave = 0;
    ::DayState dayState = ::DayState::Day;
    ListenerList<::DayState> OnDayStateChanged;
    ListenerList<const engine::DateTime&> OnTimeChanged;
    ListenerList<> OnDayStart;
    std::unique_ptr<engine::CancellationTokenSource> cancellationSource;
    int levelTime = 0;
    int scaleTimeFactor = 1;
    engine::IntervalTimer levelTimer_;
};
