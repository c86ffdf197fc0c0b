#include "game/live/thirdparty/LiveServices.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/serial/Json.h"
#include "game/live/ads/AdNetworkAppFocus.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/InterOpenLoadOnce.h"
#include "game/live/thirdparty/CrashReportSetup.h"
#include "game/live/thirdparty/RemoteConfig.h"
#include "game/live/thirdparty/ServicesInitialize.h"
#include "game/live/thirdparty/TutorialStatisticLogger.h"

using Services = engine::CurrentInstance<engine::OutsideServices>;

LiveServices::~LiveServices() {
    if (owned_ && Services::Find() == owned_.get()) {
        Services::Publish(nullptr);
    }
}

void LiveServices::OnInitialize(engine::GameObject* context) {
    engine::OutsideServices* services = Services::Find();
    if (!services) {
        owned_ = std::make_unique<engine::OutsideServices>();
        services = owned_.get();
        Services::Publish(services);
    }
    Configure(*services);
    services->Analytics().StartAdRevenueAttribution();

    context->AddComponent<ServicesInitialize>();
    context->AddComponent<CrashReportSetup>();
    context->AddComponent<RemoteConfig>();
    context->AddComponent<TutorialStatisticLogger>();
    // The ad network for the run, and the app-open ad that greets each return to the app.
    context->AddComponent<AdNetworkManager>();
    context->AddComponent<InterOpenLoadOnce>();
    context->AddComponent<AdNetworkAppFocus>(kAppOpenKey);
}

void LiveServices::Configure(engine::OutsideServices& services) {
    engine::AssetCatalog& catalog = engine::Engine::Current().Assets();
    engine::OutsideServiceSettings settings;
    if (const auto text = catalog.LoadText(settingsKey)) {
        std::string error;
        if (!engine::TryReadInto(*text, settings, &error)) {
            engine::Log::Error("outside-service settings '" + settingsKey + "' cannot be read (" + error +
                               "); running with the defaults");
        }
    }
    services.Configure(settings);
    if (const auto text = catalog.LoadText(remoteValuesKey)) {
        services.RemoteConfig().SetServerValues(engine::RemoteConfigService::ReadServerValues(*text));
    }
}
