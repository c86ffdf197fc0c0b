#include "game/framework/adapters/Adapter.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "game/framework/adapters/IAdapterInitialize.h"

namespace Vantor::Quellan::Runtime {

std::unordered_map<std::string, std::shared_ptr<IAdapter<>>>& Adapter::adapters() {
    static std::unordered_map<std::string, std::shared_ptr<IAdapter<>>> cache;
    return cache;
}

std::string Adapter::Path(const Type& handleType, const Type& modelType) {
    return "Adapter_" + handleType.FullName + "_" + modelType.FullName;
}

std::string Adapter::Path(const Type& handleType, const Type& modelType, std::string_view flag) {
    return Path(handleType, modelType) + "_" + std::string(flag);
}

std::string Adapter::KeyOf(const Type& handleType, const Type& modelType, std::string_view flag) {
    return flag.empty() ? Path(handleType, modelType) : Path(handleType, modelType, flag);
}

std::shared_ptr<IAdapter<>> Adapter::Get(const std::string& path) {
    auto& cache = adapters();
    if (const auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    auto adapter = Load(path);
    cache.emplace(path, adapter);
    if (auto* initialize = dynamic_cast<IAdapterInitialize*>(adapter.get())) {
        initialize->OnInitialize();
    }
    return adapter;
}

std::shared_ptr<IAdapter<>> Adapter::Get(const Type& handleType) {
    return Get(Path(handleType, Type::Object()));
}

std::shared_ptr<IAdapter<>> Adapter::Get(const Type& handleType, const Type& modelType) {
    return Get(Path(handleType, modelType));
}

std::shared_ptr<IAdapter<>> Adapter::Get(const Type& handleType, std::string_view flag) {
    return Get(KeyOf(handleType, Type::Object(), flag));
}

std::shared_ptr<IAdapter<>> Adapter::Get(const Type& handleType, const Type& modelType,
                                         std::string_view flag) {
    return Get(KeyOf(handleType, modelType, flag));
}

void Adapter::Clean() {
    adapters().clear();
}

std::shared_ptr<IAdapter<>> Adapter::Load(const std::string& path) {
    auto adapter = engine::Engine::Current().Assets().Load<IAdapter<>>(path);
    if (!adapter) {
        throw std::runtime_error("Missing Adapter at " + path);
    }
    return adapter;
}

}  // namespace Vantor::Quellan::Runtime
