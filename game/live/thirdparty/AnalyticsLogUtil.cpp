#include "game/live/thirdparty/AnalyticsLogUtil.h"

#include <cstdint>

#include "engine/async/NextFrame.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/OutsideServices.h"
#include "game/live/thirdparty/AnalyticsParam.h"
#include "game/live/thirdparty/ServicesInitialize.h"
#include "game/utility/IGameClock.h"

void AnalyticsLogUtil::LogEvent(const std::string& eventName,
                                const std::vector<engine::AnalyticsParameter>& parameters) {
    auto* services = engine::CurrentInstance<engine::OutsideServices>::Find();
    if (!services) {
        engine::Log::Warning("analytics: no outside services are running; '" + eventName + "' is not sent");
        return;
    }
    services->Analytics().LogEvent(eventName, parameters);
}

void AnalyticsLogUtil::LogGamePlayBooster(int boosterID) {
    const IGameClock* clock = IGameClock::Find();
    if (!clock) {
        engine::Log::Error("analytics: no store clock to read; booster " + std::to_string(boosterID) +
                           " is not sent");
        return;
    }
    LogEvent(AnalyticsParam::GAMEPLAY_BOOSTER,
             {{AnalyticsParam::LEVEL_ID, std::int64_t{clock->GetDayPast()}},
              {AnalyticsParam::BOOSTER_ID, std::int64_t{boosterID}},
              {AnalyticsParam::LEVEL_TIME, std::int64_t{clock->GetLevelTime()}}});
}

void AnalyticsLogUtil::LogPlayerInfo(const std::string& playerInfoKey, int playerValue) {
    LogEvent(AnalyticsParam::GAMEPLAY_USER, {{playerInfoKey, std::int64_t{playerValue}}});
}

void AnalyticsLogUtil::LogStatistic(const std::string& eventKey) {
    SendWhenReady(eventKey, {}).Forget();
}

void AnalyticsLogUtil::LogStatisticTutorial(const std::string& eventKey, const std::string& tutorialKey,
                                            int step) {
    SendWhenReady(eventKey, {{"tutorialKey", tutorialKey}, {"step", std::int64_t{step}}}).Forget();
}

engine::Task<void> AnalyticsLogUtil::SendWhenReady(std::string eventKey,
                                                   std::vector<engine::AnalyticsParameter> extra) {
    do {
        co_await engine::NextFrame();
    } while (!ServicesInitialize::Available());
    std::vector<engine::AnalyticsParameter> parameters{{"time_stamp", engine::Time::RealtimeSinceStartup()}};
    parameters.insert(parameters.end(), std::make_move_iterator(extra.begin()),
                      std::make_move_iterator(extra.end()));
    LogEvent(eventKey, parameters);
}
