/*
 * Moves the game date forward in a once-a-second loop and passes each step on to listener lists.
 * Awake restores the time and the open flag, StartNewDay starts the loop, UpdateTime ends it at
 * the closing hour, and FastForward takes the closed store to the next morning. The level time
 * runs on a timer of its own from Awake on, whether the store is open or closed. The save record
 * is looked up anew at each use, so without one the clock still runs and just stores nothing.
 */
#include "game/world/clock/GameClock.h"

#include <cmath>
#include <string>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/world/clock/IClockLiveServices.h"

namespace {

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

GameClockSaveData* ClockRecord() {
    SaveDataService* saves = Saves();
    return saves ? saves->GameClockSaveData.get() : nullptr;
}

IClockLiveServices* LiveServices() {
    return Vantor::Dravo::Runtime::Service::Get<IClockLiveServices>();
}

}  // namespace

void GameClock::Awake() {
    MonoSingleton<GameClock>::Awake();
    if (const GameClockSaveData* record = ClockRecord()) {
        gameTime = record->GetGameTime();
        isStoreOpening = record->GetStoreOpenState();
    } else {
        engine::Log::Warning("GameClock: no save records; the day starts at 09:00 of day 0, closed");
        gameTime = GameClockSaveData::StartCountDateTime;
        isStoreOpening = false;
    }
    counterSave = 0;
    // Must follow the restored time: the state is not saved but worked out from the hour.
    dayState = GetDayState();
    // A run that ended while the store was open goes on ticking at once.
    if (dayState == ::DayState::Day && isStoreOpening) {
        StartTimeCounter();
    }
    levelTime = engine::PlayerPrefs::GetInt(GameConst::LEVEL_TIME_PREF, 0);
    StartLogTime();
}

void GameClock::Start() {
    if (IClockLiveServices* live = LiveServices()) {
        live->CheckFirstOpen();
    }
}

void GameClock::OnDestroy() {
    levelTimer_.Dispose();
    if (cancellationSource) {
        cancellationSource->Cancel();
    }
    MonoSingleton<GameClock>::OnDestroy();
}

void GameClock::OnApplicationPause(bool paused) {
    if (paused) {
        // Saves between the periodic ones, as up to 29 ticks may have passed since the last.
        SaveData();
    }
}

void GameClock::OnApplicationQuit() {
    if (cancellationSource) {
        cancellationSource->Cancel();
    }
    SaveData();
}

void GameClock::SetIsStoreOpening(bool open) {
    isStoreOpening = open;
    if (GameClockSaveData* record = ClockRecord()) {
        record->SetStoreOpenState(open);
    }
}

void GameClock::StartNewDay() {
    SetIsStoreOpening(true);
    ResetLevelTime();
    StartTimeCounter();
    // Called after the flag and the level time are set, so day-start listeners find an open store
    // and a level time counted anew.
    OnDayStart();
    if (IClockLiveServices* live = LiveServices()) {
        const SaveDataService* saves = Saves();
        const int level = saves && saves->PlayerSaveData ? saves->PlayerSaveData->GetCurrentLevel() : 0;
        live->SendGameplayStart(GetDayPast(), level);
    }
}

void GameClock::FastForward() {
    // Date() drops the time of day, so 21:00 and 10:15 of one date both lead to 09:00 of the next.
    gameTime = gameTime.Date() + engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(DayStartAt);
    dayState = ::DayState::Day;
    SaveData();
    if (SaveDataService* saves = Saves(); saves && saves->StatisticalSaveData) {
        // The time has already moved, so the figures are reset under the new day's number.
        saves->StatisticalSaveData->ResetTodayRevenueData(
            GetDayPast(gameTime, GameClockSaveData::StartCountDateTime));
    }
    OnDayStateChanged(::DayState::Day);
    OnTimeChanged(gameTime);
    // An equality test, so the restart comes on reaching that one day and not on the days after
    // it.
    if (GetDayPast() == GameConst::DayNoAds) {
        if (IClockLiveServices* live = LiveServices()) {
            live->ResetAutoInterCooldown();
        }
    }
}

void GameClock::ResetLevelTime() {
    levelTime = 0;
    engine::PlayerPrefs::SetInt(GameConst::LEVEL_TIME_PREF, levelTime);
}

int GameClock::GetDayPast() const {
    return GetDayPast(gameTime, GameClockSaveData::StartCountDateTime);
}

int GameClock::GetDayPast(engine::DateTime end, engine::DateTime start) {
    const auto days = static_cast<float>((end - start).TotalDays());
    // Floor also holds before the start: half a day early gives -0.5 and so -1, where a plain cast
    // would give 0. 23 hours after it still give 0.
    return static_cast<int>(std::floor(days));
}

void GameClock::AddTimeChangedListener(const void* owner, TimeChangedListener listener) {
    OnTimeChanged.Add(owner, std::move(listener));
}
void GameClock::RemoveTimeChangedListener(const void* owner) {
    OnTimeChanged.Remove(owner);
}
void GameClock::AddTimeShiftListener(const void* owner, DayStateListener listener) {
    OnDayStateChanged.Add(owner, std::move(listener));
}
void GameClock::RemoveTimeShiftListener(const void* owner) {
    OnDayStateChanged.Remove(owner);
}
void GameClock::AddDayStartListener(const void* owner, DayStartListener listener) {
    OnDayStart.Add(owner, std::move(listener));
}
void GameClock::RemoveDayStartListener(const void* owner) {
    OnDayStart.Remove(owner);
}

void GameClock::StartTimeCounter() {
    scaleTimeFactor = OpenScaleTimeFactor;
    // An older loop keeps its own handle; it can only still run while the store is closed.
    cancellationSource = std::make_unique<engine::CancellationTokenSource>();
    TickLoop(cancellationSource->Token()).Forget();
}

engine::Task<void> GameClock::TickLoop(engine::CancellationToken token) {
    // The destroy token ends the wait with the clock, so the loop never outlives it.
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    while (GetGameObject().ActiveInHierarchy() && !token.IsCancellationRequested()) {
        // The tick comes before the wait, so a loop started at 09:00 shows 09:02 without waiting a
        // second. The wait does not watch the loop's own token, so a cancel is noticed when the
        // wait is over.
        UpdateTime();
        co_await engine::Delay(1.0, alive);
    }
}

void GameClock::UpdateTime() {
    gameTime = gameTime.AddMinutes(scaleTimeFactor);
    if (++counterSave >= saveInterval) {
        counterSave = 0;
        SaveData();
    }
    OnTimeChanged(gameTime);
    // Needs a tick that lands on the full hour: from an even minute 16:58 leads to 17:00, and
    // 17:02 no longer matches. The clock's own state stays Day.
    if (gameTime.Hour() == DuskTime && gameTime.Minute() == 0) {
        OnDayStateChanged(::DayState::Dusk);
    }
    if (gameTime.Hour() == DayEndAt) {
        // The flag and the state change before the listeners are told, so they already see a
        // closed store at night.
        SetIsStoreOpening(false);
        dayState = ::DayState::Night;
        OnDayStateChanged(::DayState::Night);
        if (cancellationSource) {
            cancellationSource->Cancel();
        }
        SaveData();
    }
}

void GameClock::SaveData() {
    if (GameClockSaveData* record = ClockRecord()) {
        record->SaveGameTime(gameTime);
    }
}

void GameClock::StartLogTime() {
    // Ends a timer from an earlier call, so that the seconds are never counted twice.
    levelTimer_.Dispose();
    levelTimer_ = engine::IntervalTimer::Start(
        1.0, [this](int) { IncreaseLevelTime(); },
        engine::IntervalOptions().Owner(GetDestroyCancellationToken()));
}

void GameClock::IncreaseLevelTime() {
    ++levelTime;
    engine::PlayerPrefs::SetInt(GameConst::LEVEL_TIME_PREF, levelTime);
}

::DayState GameClock::GetDayState() const {
    const int hour = gameTime.Hour();
    // The closing hour is outside the day: 20:59 is Day, 21:00 and 08:59 are Night.
    return hour >= DayStartAt && hour < DayEndAt ? ::DayState::Day : ::DayState::Night;
}
