#pragma once

// The phone's crash-reporting service: uncaught errors, and handled ones the game chooses to report.

#include <atomic>
#include <string_view>

#include "engine/platform/JsonLinesFile.h"

namespace engine {

// Each report is one line of the crash file: {"fatal": bool, "error": text}. An uncaught error is
// fatal only while the option is on (it is off until the game turns it on); a handled one never is.
// Safe to use from any thread.
class CrashReporter {
public:
    explicit CrashReporter(JsonLinesFile& file) : file_(file) {}

    void SetReportUncaughtExceptionsAsFatal(bool fatal) { fatal_.store(fatal, std::memory_order_release); }
    bool ReportUncaughtExceptionsAsFatal() const { return fatal_.load(std::memory_order_acquire); }

    void ReportUncaught(std::string_view error);
    void LogException(std::string_view error);

private:
    void Write(bool fatal, std::string_view error);

    JsonLinesFile& file_;
    std::atomic<bool> fatal_ = false;
};

}  // namespace engine
