#pragma once

// The run's start-up decision on ads: when ads are removed, or the ads tier known at start allows
// no opening ad, the banner, interstitial, app-open and native formats are switched off for the
// whole run. Rewarded ads stay. A tier that drops later does not switch them off.

#include "game/utility/PersistentSingleton.h"

class InterOpenLoadOnce : public PersistentSingleton<InterOpenLoadOnce> {
public:
    void Start() override;
};
