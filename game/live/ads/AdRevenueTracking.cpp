/*
 * Starts the revenue service and turns a paid ad's value into one report with fixed network names.
 */
#include "game/live/ads/AdRevenueTracking.h"

#include "engine/platform/ads/AdRevenueService.h"

void AdRevenueTracking::Start() {
    engine::AdRevenueService::Start();
}

// valueMicros counts millionths of the currency: 1,250,000 is reported as 1.25. Above 16,777,216 a
// float cannot hold every whole number, so the last digits may round.
void AdRevenueTracking::Report(const engine::AdValue& value, const std::string& adUnit,
                               const std::string& adType) {
    engine::AdRevenueReport report;
    report.networkName = kNetworkName;
    report.mediationNetwork = kMediationNetwork;
    // The attribution service is fed the single-precision quotient, widened.
    report.revenue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    report.currency = value.currencyCode;
    report.adUnit = adUnit;
    report.adType = adType;
    engine::AdRevenueService::LogAdRevenue(report);
}
