#include "engine/platform/CrashReporter.h"

#include <string>

#include "engine/serial/Json.h"

namespace engine {

void CrashReporter::ReportUncaught(std::string_view error) {
    Write(ReportUncaughtExceptionsAsFatal(), error);
}

void CrashReporter::LogException(std::string_view error) {
    Write(false, error);
}

void CrashReporter::Write(bool fatal, std::string_view error) {
    Json line = Json::object();
    line["fatal"] = fatal;
    line["error"] = std::string(error);
    file_.Append(line);
}

}  // namespace engine
