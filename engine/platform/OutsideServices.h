#pragma once

// The phone's outside services as local stand-ins: analytics, crash reports and remote
// configuration, behind the asynchronous check of their dependencies.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/OutsideServiceSettings.h"
#include "engine/platform/RemoteConfigService.h"

namespace engine {

// Events go to analytics.jsonl and crash reports to crashes.jsonl in the data folder (an empty
// folder keeps them off disk). The owner publishes it through CurrentInstance<OutsideServices>.
class OutsideServices {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kCrashFile = "crashes.jsonl";

    explicit OutsideServices(const std::filesystem::path& dataFolder = {},
                             OutsideServiceOverrides overrides = {});
    ~OutsideServices() { alive_.Cancel(); }
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    // The overrides given at construction still win.
    void Configure(const OutsideServiceSettings& settings);
    const OutsideServiceSettings& Settings() const { return settings_; }

    // Completes after dependencyCheckSeconds of real time on the engine's clock, calling `done` with
    // the status on a worker thread of the service (the call has ended when the frame goes on).
    void CheckAndFixDependencies(std::function<void(int status)> done);
    static std::string DependencyStatusName(int status);

    AnalyticsService& Analytics() { return analytics_; }
    CrashReporter& Crashes() { return crashes_; }
    RemoteConfigService& RemoteConfig() { return remoteConfig_; }
    const JsonLinesFile& AnalyticsFile() const { return analyticsFile_; }
    const JsonLinesFile& CrashFile() const { return crashFile_; }

private:
    Task<void> RunDependencyCheck(std::function<void(int status)> done);

    OutsideServiceOverrides overrides_;
    OutsideServiceSettings settings_;
    JsonLinesFile analyticsFile_;
    JsonLinesFile crashFile_;
    AnalyticsService analytics_;
    CrashReporter crashes_;
    RemoteConfigService remoteConfig_;
    CancellationTokenSource alive_;
};

}  // namespace engine
