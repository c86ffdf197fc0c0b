#include "game/live/thirdparty/CrashReportSetup.h"

#include "engine/async/WaitUntil.h"
#include "engine/core/CurrentInstance.h"
#include "engine/platform/OutsideServices.h"
#include "game/live/thirdparty/ServicesInitialize.h"

void CrashReportSetup::Start() {
    WaitAndSetUp().Forget();
}

engine::Task<void> CrashReportSetup::WaitAndSetUp() {
    // Named: g++ 12 destroys a lambda temporary inside a co_await operand twice.
    auto available = [] { return ServicesInitialize::Available(); };
    co_await engine::WaitUntil(available, GetDestroyCancellationToken());
    if (auto* services = engine::CurrentInstance<engine::OutsideServices>::Find()) {
        services->Crashes().SetReportUncaughtExceptionsAsFatal(true);
    }
}
