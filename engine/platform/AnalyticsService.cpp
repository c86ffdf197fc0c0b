#include "engine/platform/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/serial/Json.h"

namespace engine {

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json list = Json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        Json entry = Json::object();
        entry["name"] = parameter.name;
        std::visit(
            [&entry](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                const char* kind = std::is_same_v<Value, std::int64_t> ? "int"
                                   : std::is_same_v<Value, double>     ? "double"
                                                                       : "string";
                entry[kind] = value;
            },
            parameter.value);
        list.push_back(std::move(entry));
    }
    Json line = Json::object();
    line["event"] = std::string(name);
    line["parameters"] = std::move(list);
    sink_.Append(line);
}

void AnalyticsService::LogAdRevenue(const AttributedAdRevenue& report) {
    if (!attributionStarted_) {
        Log::Warning("ad revenue of " + report.adUnit +
                     " reported before the attribution service started: dropped");
        return;
    }
    Json revenue = Json::object();
    revenue["network"] = report.network;
    revenue["adUnit"] = report.adUnit;
    revenue["adFormat"] = report.adFormat;
    revenue["revenue"] = report.revenue;
    revenue["currency"] = report.currency;
    Json line = Json::object();
    line["adRevenue"] = std::move(revenue);
    sink_.Append(line);
}

}  // namespace engine
