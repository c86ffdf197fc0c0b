#pragma once

// The phone's analytics service: named events with ordered, typed parameters.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/JsonLinesFile.h"

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// One ad impression's revenue, as the ad network pays it.
struct AttributedAdRevenue {
    std::string network;
    std::string adUnit;
    std::string adFormat;
    double revenue = 0.0;
    std::string currency;
};

// Stands in for the remote analytics back end: every event becomes one line of the sink,
// {"event": name, "parameters": [{"name": ..., "int" | "double" | "string": value}, ...]}, in the
// order given. The ad-revenue attribution service reports into the same sink.
class AnalyticsService {
public:
    explicit AnalyticsService(JsonLinesFile& sink) : sink_(sink) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // The attribution service: reports made before Start are dropped with a warning, as the
    // service is not running yet.
    void StartAdRevenueAttribution() { attributionStarted_ = true; }
    bool AdRevenueAttributionStarted() const { return attributionStarted_; }
    void LogAdRevenue(const AttributedAdRevenue& report);

private:
    JsonLinesFile& sink_;
    bool attributionStarted_ = false;
};

}  // namespace engine
