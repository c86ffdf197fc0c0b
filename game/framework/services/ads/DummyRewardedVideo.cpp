#include "game/framework/services/ads/DummyRewardedVideo.h"

namespace Vantor::Dravo::Runtime::Ads {

void DummyRewardedVideo::Show(Action succeed, Action) {
    if (succeed) {
        succeed();
    }
}

}  // namespace Vantor::Dravo::Runtime::Ads
