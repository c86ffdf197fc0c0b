#include "game/tutorial/IOnStatisticTutorial.h"

#include "game/framework/messages/MessageShortcut.h"

void IOnStatisticTutorial::Publish(const std::string& tutorialKey, int step) {
    Fennick::Soft::MessageShortcut::Execute<IOnStatisticTutorial>(
        [&](IOnStatisticTutorial& subscriber) { subscriber.LogStatisticTutorial(tutorialKey, step); });
}
