#include "engine/platform/PurchaseStore.h"

#include "engine/core/Log.h"

namespace engine {

PurchaseStore::State& PurchaseStore::Current() {
    static State state;
    return state;
}

void PurchaseStore::Configure(const Settings& settings) {
    Current().settings = settings;
}

const PurchaseStore::Settings& PurchaseStore::CurrentSettings() {
    return Current().settings;
}

bool PurchaseStore::Purchase(const std::string& productId) {
    if (productId.empty()) {
        Log::Error("PurchaseStore.Purchase: no product id");
        return false;
    }
    if (Current().settings.failPurchases) {
        Log::Warning("PurchaseStore.Purchase: the store refused '" + productId + "'");
        return false;
    }
    Current().purchased.push_back(productId);
    return true;
}

const std::vector<std::string>& PurchaseStore::Purchased() {
    return Current().purchased;
}

void PurchaseStore::Reset() {
    Current() = State{};
}

}  // namespace engine
