#include "game/live/thirdparty/ClockLiveServices.h"

#include <cstdint>

#include "game/live/ads/ThirdPartyPersistent.h"
#include "game/live/thirdparty/AnalyticsLogUtil.h"
#include "game/live/thirdparty/AnalyticsParam.h"

void ClockLiveServices::CheckFirstOpen() {
    ThirdPartyPersistent::Instance()->CheckFirstOpen();
}

void ClockLiveServices::ResetAutoInterCooldown() {
    ThirdPartyPersistent::Instance()->ResetAutoInterCooldown();
}

void ClockLiveServices::SendGameplayStart(int levelId, int boosterCount) {
    AnalyticsLogUtil::LogEvent(AnalyticsParam::GAMEPLAY_START,
                               {{AnalyticsParam::LEVEL_ID, std::int64_t{levelId}},
                                {AnalyticsParam::BOOSTER_COUNT, std::int64_t{boosterCount}}});
}
