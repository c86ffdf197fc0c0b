#include "game/live/thirdparty/ServicesInitialize.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/OutsideServices.h"
#include "game/framework/statics/StaticSlots.h"

void ServicesInitialize::Start() {
    // A new run (each test's) starts unavailable again.
    static const bool tracked = [] {
        framework::StaticSlots::Track([](void*) { available.store(false, std::memory_order_release); },
                                      nullptr);
        return true;
    }();
    (void)tracked;

    auto* services = engine::CurrentInstance<engine::OutsideServices>::Find();
    if (!services) {
        engine::Log::Error("ServicesInitialize: no outside services are running; they stay unavailable");
        return;
    }
    services->CheckAndFixDependencies([services](int status) {
        if (status != 0) {
            engine::Log::Error("Could not resolve all outside service dependencies: " +
                               engine::OutsideServices::DependencyStatusName(status));
            return;
        }
        services->Crashes().SetReportUncaughtExceptionsAsFatal(true);
        available.store(true, std::memory_order_release);
    });
}
