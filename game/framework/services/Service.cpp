#include "game/framework/services/Service.h"

#include <exception>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/runtime/Engine.h"
#include "game/framework/services/PathUtility.h"
#include "game/framework/services/Platform.h"
#include "game/framework/services/ReferenceUtility.h"
#include "game/framework/services/ServiceBootstrapError.h"

namespace Vantor::Dravo::Runtime {

namespace {

std::shared_ptr<GlobalServices> LoadGlobalServices() {
    const std::string key = *PathUtility::GetLocationAsset<GlobalServices>();
    const std::string platformKey = Platform::OnCurrentPlatform(key);
    const std::string neutralKey = Platform::OnPlatform(key, Platform::Other);
    engine::AssetCatalog& catalog = engine::Engine::Current().Assets();
    for (const std::string& candidate : {platformKey, neutralKey}) {
        // A key the catalogue does not know is the silent miss of the platform list.
        if (!catalog.Contains(candidate)) {
            continue;
        }
        if (const auto text = catalog.LoadText(candidate)) {
            try {
                return GlobalServices::Read(*text);
            } catch (const std::exception& error) {
                throw ServiceBootstrapError("the global-services list '" + candidate +
                                            "' cannot be read: " + error.what());
            }
        }
    }
    throw ServiceBootstrapError("no global-services list in the asset catalogue under '" + platformKey +
                                "' or '" + neutralKey + "'");
}

std::string ServiceName(const IService<>& service) {
    return engine::FullTypeName(typeid(service));
}

}  // namespace

void Service::Initialize(IInitialize<>& initialize, engine::Transform* parent) {
    if (initialize.NeedContext()) {
        initialize.SetContext(CreateContext(typeid(initialize), parent));
    }
    initialize.OnInitialize();
}

engine::GameObject* Service::CreateContext(std::type_index serviceType, engine::Transform* parent) {
    return engine::GameObject::Create("[" + engine::ShortTypeName(engine::FullTypeName(serviceType)) + "]",
                                      parent);
}

void Service::OnAfterAssembliesLoaded() {
    // The scans of the code-loaded stage run first.
    PathUtility::InitializedOnLoad();
    Grindle::Runtime::ReferenceUtility::OnAssembliesLoaded();

    engine::GameObject* root = engine::GameObject::Create("[Global Services]");
    engine::Object::DontDestroyOnLoad(root);
    ContextRoot = engine::Ref<engine::GameObject>(root);

    globalServices = LoadGlobalServices();
    const std::vector<GlobalServices::Item>& services = globalServices.Get()->Implementation();
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (!services[i]) {
            throw ServiceBootstrapError("entry " + std::to_string(i) +
                                        " of the global-services list holds no service");
        }
    }
    for (const auto& service : services) {
        try {
            service->Register();
        } catch (const std::exception& error) {
            throw ServiceBootstrapError("registering " + ServiceName(*service) + " failed: " + error.what());
        }
    }
    for (const auto& service : services) {
        auto* initialize = dynamic_cast<IInitialize<>*>(service.Get());
        if (!initialize) {
            continue;
        }
        try {
            Initialize(*initialize, &root->GetTransform());
        } catch (const std::exception& error) {
            throw ServiceBootstrapError("initializing " + ServiceName(*service) + " failed: " + error.what());
        }
    }
}

}  // namespace Vantor::Dravo::Runtime
