#include "game/live/thirdparty/TutorialStatisticLogger.h"

#include "game/framework/messages/MessageShortcut.h"
#include "game/live/thirdparty/AnalyticsLogUtil.h"
#include "game/live/thirdparty/AnalyticsParam.h"

void TutorialStatisticLogger::Awake() {
    Fennick::Soft::MessageShortcut::Sub<TutorialStatisticLogger, IOnStatisticTutorial>(this);
}

void TutorialStatisticLogger::OnDestroy() {
    Fennick::Soft::MessageShortcut::UnSub<TutorialStatisticLogger, IOnStatisticTutorial>(this);
}

void TutorialStatisticLogger::LogStatisticTutorial(const std::string& tutorialKey, int step) {
    AnalyticsLogUtil::LogStatisticTutorial(AnalyticsParam::STATISTIC_TUTORIAL, tutorialKey, step);
}
