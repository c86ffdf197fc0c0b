#pragma once

// The logging calls through which the game reports to the outside analytics service.

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/AnalyticsService.h"

class AnalyticsLogUtil {
public:
    // Gameplay events go to the service at once, ready or not.
    static void LogEvent(const std::string& eventName,
                         const std::vector<engine::AnalyticsParameter>& parameters);
    // Reads the store's clock, so only the store scene calls it.
    static void LogGamePlayBooster(int boosterID);
    static void LogPlayerInfo(const std::string& playerInfoKey, int playerValue);

    // Fire and forget: sent, with the real seconds since start-up as "time_stamp", at the first
    // frame's update on which the outside services are ready; never while they are not.
    static void LogStatistic(const std::string& eventKey);
    static void LogStatisticTutorial(const std::string& eventKey, const std::string& tutorialKey, int step);

private:
    static engine::Task<void> SendWhenReady(std::string eventKey,
                                            std::vector<engine::AnalyticsParameter> extra);
};
