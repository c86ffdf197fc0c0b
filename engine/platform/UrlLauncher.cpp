#include "engine/platform/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

void OpenWithDesktop(const std::string& url) {
    Log::Info("Opening URL: " + url);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open for " + url);
        return;
    }
    // Reaped on the side so the game never waits for the browser.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

std::mutex handlerMutex;
UrlLauncher::Handler& CurrentHandler() {
    static UrlLauncher::Handler handler = OpenWithDesktop;
    return handler;
}

}  // namespace

bool UrlLauncher::IsAllowed(const std::string& url) {
    const bool scheme =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    if (!scheme) {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool UrlLauncher::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Error("Refused to open '" + url + "': only http, https and mailto addresses are opened");
        return false;
    }
    Handler handler;
    {
        std::lock_guard lock(handlerMutex);
        handler = CurrentHandler();
    }
    handler(url);
    return true;
}

UrlLauncher::Handler UrlLauncher::SetHandler(Handler handler) {
    std::lock_guard lock(handlerMutex);
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = handler ? std::move(handler) : Handler(OpenWithDesktop);
    return previous;
}

}  // namespace engine
