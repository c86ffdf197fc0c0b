#include "game/framework/services/ads/DummyInterstitial.h"

namespace Vantor::Dravo::Runtime::Ads {

void DummyInterstitial::Show(Action succeed, Action) {
    if (succeed) {
        succeed();
    }
}

}  // namespace Vantor::Dravo::Runtime::Ads
