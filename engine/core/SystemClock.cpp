#include "engine/core/SystemClock.h"

#include <ctime>

namespace engine {
namespace {

class OperatingSystemClock final : public SystemClockSource {
public:
    SystemTimePoint Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffsetAt(SystemTimePoint moment) const override {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
        std::tm local{};
        localtime_r(&seconds, &local);
        return std::chrono::seconds(local.tm_gmtoff);
    }
};

std::shared_ptr<SystemClockSource>& Current() {
    static std::shared_ptr<SystemClockSource> source = std::make_shared<OperatingSystemClock>();
    return source;
}

}  // namespace

SystemTimePoint SystemClock::Now() {
    return Current()->Now();
}

std::chrono::seconds SystemClock::UtcOffsetAt(SystemTimePoint moment) {
    return Current()->UtcOffsetAt(moment);
}

std::shared_ptr<SystemClockSource> SystemClock::SetSource(std::shared_ptr<SystemClockSource> source) {
    auto previous = std::move(Current());
    Current() = source ? std::move(source) : std::make_shared<OperatingSystemClock>();
    return previous;
}

}  // namespace engine
