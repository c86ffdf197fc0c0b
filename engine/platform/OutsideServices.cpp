#include "engine/platform/OutsideServices.h"

#include <array>
#include <thread>

#include "engine/async/Delay.h"

namespace engine {

namespace {

std::filesystem::path InFolder(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? std::filesystem::path() : folder / name;
}

}  // namespace

OutsideServices::OutsideServices(const std::filesystem::path& dataFolder, OutsideServiceOverrides overrides)
    : overrides_(overrides),
      analyticsFile_(InFolder(dataFolder, kAnalyticsFile)),
      crashFile_(InFolder(dataFolder, kCrashFile)),
      analytics_(analyticsFile_),
      crashes_(crashFile_) {
    Configure(settings_);
}

void OutsideServices::Configure(const OutsideServiceSettings& settings) {
    settings_ = settings;
    if (overrides_.dependencyStatus) {
        settings_.dependencyStatus = *overrides_.dependencyStatus;
    }
    if (overrides_.remoteFetchSucceeds) {
        settings_.remoteFetchSucceeds = *overrides_.remoteFetchSucceeds;
    }
    remoteConfig_.SetFetchSucceeds(settings_.remoteFetchSucceeds);
    remoteConfig_.SetFetchSeconds(settings_.remoteFetchSeconds);
}

void OutsideServices::CheckAndFixDependencies(std::function<void(int status)> done) {
    RunDependencyCheck(std::move(done)).Forget();
}

Task<void> OutsideServices::RunDependencyCheck(std::function<void(int status)> done) {
    co_await Delay(settings_.dependencyCheckSeconds, DelayType::Unscaled, alive_.Token());
    const int status = settings_.dependencyStatus;
    std::thread worker([&done, status] { done(status); });
    worker.join();
}

std::string OutsideServices::DependencyStatusName(int status) {
    static constexpr std::array kNames = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther"};
    if (status >= 0 && static_cast<std::size_t>(status) < kNames.size()) {
        return kNames[static_cast<std::size_t>(status)];
    }
    return "Unknown(" + std::to_string(status) + ")";
}

}  // namespace engine
