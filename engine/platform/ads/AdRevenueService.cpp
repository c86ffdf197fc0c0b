#include "engine/platform/ads/AdRevenueService.h"

#include "engine/core/Log.h"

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

}  // namespace

void AdRevenueService::Start() {
    State().started = true;
}

bool AdRevenueService::Started() {
    return State().started;
}

void AdRevenueService::LogAdRevenue(const AdRevenueReport& report) {
    State().reports.push_back(report);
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
