#include "engine/platform/ads/AdRevenueService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/OutsideServices.h"

namespace engine {

namespace {

struct ServiceState {
    bool started = false;
    std::vector<AdRevenueReport> reports;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Writes the report to the analytics sink of the running outside services, when there are any.
void Attribute(const AdRevenueReport& report) {
    OutsideServices* services = CurrentInstance<OutsideServices>::Find();
    if (!services) {
        return;
    }
    AnalyticsService& analytics = services->Analytics();
    if (!analytics.AdRevenueAttributionStarted()) {
        analytics.StartAdRevenueAttribution();
    }
    analytics.LogAdRevenue(
        {report.networkName, report.adUnit, report.adType, report.revenue, report.currency});
}

}  // namespace

void AdRevenueService::Start() {
    if (State().started) {
        return;
    }
    State().started = true;
    // The reports queued before the start reach the sink now, in their order.
    for (const AdRevenueReport& report : State().reports) {
        Attribute(report);
    }
}

bool AdRevenueService::Started() {
    return State().started;
}

void AdRevenueService::LogAdRevenue(const AdRevenueReport& report) {
    State().reports.push_back(report);
    if (State().started) {
        Attribute(report);
    }
    Log::Info("ad revenue: " + report.adType + " " + report.adUnit + " " + std::to_string(report.revenue) +
              " " + report.currency);
}

const std::vector<AdRevenueReport>& AdRevenueService::Reports() {
    return State().reports;
}

void AdRevenueService::Reset() {
    State() = ServiceState{};
}

}  // namespace engine
