#include "engine/platform/ads/AdNetworkSettings.h"

#include <stdexcept>

#include "engine/serial/Json.h"

namespace engine {

namespace {

template <class T>
void Read(const Json& json, const char* name, T& target) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    try {
        target = found->get<T>();
    } catch (const Json::exception&) {
        throw std::invalid_argument(std::string("ad network settings: '") + name + "' has the wrong type");
    }
}

}  // namespace

AdNetworkSettings AdNetworkSettings::FromJson(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) {
        throw std::invalid_argument("ad network settings: not a JSON object");
    }
    AdNetworkSettings settings;
    Read(*json, "fill", settings.fill);
    Read(*json, "load_latency_seconds", settings.loadLatencySeconds);
    Read(*json, "init_latency_seconds", settings.initLatencySeconds);
    Read(*json, "fail_to_present", settings.failToPresent);
    Read(*json, "close_early", settings.closeEarly);
    Read(*json, "ad_seconds", settings.adSeconds);
    Read(*json, "paid_value_micros", settings.paidValueMicros);
    Read(*json, "currency_code", settings.currencyCode);
    Read(*json, "consent_error", settings.consentError);
    Read(*json, "consent_form_required", settings.consentFormRequired);
    Read(*json, "can_request_ads", settings.canRequestAds);
    settings.Validate();
    return settings;
}

void AdNetworkSettings::Validate() const {
    if (!(fill >= 0.0 && fill <= 1.0)) {
        throw std::invalid_argument("ad network settings: fill must be from 0 to 1");
    }
    if (!(loadLatencySeconds >= 0.0) || !(initLatencySeconds >= 0.0) || !(adSeconds >= 0.0)) {
        throw std::invalid_argument("ad network settings: latencies and the ad length must not be negative");
    }
    if (paidValueMicros < 0) {
        throw std::invalid_argument("ad network settings: paid_value_micros must not be negative");
    }
}

}  // namespace engine
