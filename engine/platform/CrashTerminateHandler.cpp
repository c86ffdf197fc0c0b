#include "engine/platform/CrashTerminateHandler.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/CurrentInstance.h"
#include "engine/platform/OutsideServices.h"

namespace engine {

namespace {

std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return "std::terminate called without an active exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "an uncaught error of unknown type";
    }
}

}  // namespace

void CrashTerminateHandler::Install() {
    const std::terminate_handler found = std::set_terminate(&CrashTerminateHandler::OnTerminate);
    if (found != &CrashTerminateHandler::OnTerminate) {
        previous_ = found;
    }
}

void CrashTerminateHandler::OnTerminate() {
    // A second terminate while reporting goes straight to the end.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        try {
            if (auto* services = CurrentInstance<OutsideServices>::Find()) {
                services->Crashes().ReportUncaught(Describe(std::current_exception()));
            }
        } catch (...) {
            // Nothing more can be done for the report.
        }
    }
    if (previous_) {
        previous_();
    }
    std::abort();
}

}  // namespace engine
