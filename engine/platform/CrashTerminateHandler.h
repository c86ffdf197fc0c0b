#pragma once

// The last word of a run that ends in std::terminate (an error thrown past every catch, on any
// thread): it is reported to the running crash-reporting service as an uncaught error before the
// run aborts.

#include <exception>

namespace engine {

class CrashTerminateHandler {
public:
    CrashTerminateHandler() = delete;

    // Installs the handler for the rest of the process; the handler found before it still has the
    // last word (printing and aborting), or std::abort when there was none.
    static void Install();

private:
    [[noreturn]] static void OnTerminate();

    static inline std::terminate_handler previous_ = nullptr;
};

}  // namespace engine
