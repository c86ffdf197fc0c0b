#pragma once

// Starts the ad-revenue attribution service and sends it one report per paid ad.

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/ads/AdSdk.h"

class AdRevenueTracking : public engine::Component {
public:
    static constexpr const char* kNetworkName = "Vantor";
    static constexpr const char* kMediationNetwork = "VantorMediation";

    void Start() override;

    // adType is "Banner", "Interstitial", "AppOpen" or "Native".
    static void Report(const engine::AdValue& value, const std::string& adUnit, const std::string& adType);
};
