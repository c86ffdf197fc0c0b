#pragma once

// How the stand-in ad network behaves: fill, latency, failures, early closes and paid values.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct AdNetworkSettings {
    // Share of loads that bring an ad, 0 to 1; the rest fail with "no fill".
    double fill = 1.0;
    // Seconds of engine time a load takes before it answers.
    double loadLatencySeconds = 0.5;
    // Seconds of engine time initialisation takes before its completion callback.
    double initLatencySeconds = 0.2;
    // A shown full-screen ad fails to present instead of showing.
    bool failToPresent = false;
    // Without a window the viewer closes full-screen ads before their end.
    bool closeEarly = false;
    // Length of a full-screen ad; its close button works from the start, its reward at the end.
    double adSeconds = 5.0;
    // Paid value of one impression, in micro-units of the currency.
    std::int64_t paidValueMicros = 12000;
    std::string currencyCode = "USD";
    // Non-empty: the consent update answers with this error.
    std::string consentError;
    bool consentFormRequired = false;
    bool canRequestAds = true;

    // Members the text lacks keep their defaults. Throws std::invalid_argument naming the bad member.
    static AdNetworkSettings FromJson(std::string_view text);
    // Throws std::invalid_argument when a value is out of its range.
    void Validate() const;
};

}  // namespace engine
