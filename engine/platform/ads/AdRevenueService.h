#pragma once

// The ad-revenue attribution service, stood in for: it keeps and logs every report it is given and,
// once started, writes each to the analytics sink of the running outside services.

#include <string>
#include <vector>

namespace engine {

struct AdRevenueReport {
    std::string networkName;
    std::string mediationNetwork;
    double revenue = 0.0;
    std::string currency;
    std::string adUnit;
    std::string adType;
};

class AdRevenueService {
public:
    static void Start();
    static bool Started();
    // Reports logged before Start are queued and reach the sink when it starts.
    static void LogAdRevenue(const AdRevenueReport& report);
    static const std::vector<AdRevenueReport>& Reports();
    static void Reset();
};

}  // namespace engine
