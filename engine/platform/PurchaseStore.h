#pragma once

// The phone's store for products bought with real money. A desktop has no store: this stand-in
// answers every purchase at once, successfully unless its setting makes purchases fail, and keeps
// the products bought this run for tests and the headless game to read back.

#include <string>
#include <vector>

namespace engine {

class PurchaseStore {
public:
    struct Settings {
        bool failPurchases = false;
    };

    static void Configure(const Settings& settings);
    static const Settings& CurrentSettings();

    // True when the product was bought. Precondition: productId is a product the game sells; an
    // empty id is refused and logged.
    static bool Purchase(const std::string& productId);

    static const std::vector<std::string>& Purchased();
    // The default settings and no purchases.
    static void Reset();

private:
    struct State {
        Settings settings;
        std::vector<std::string> purchased;
    };
    static State& Current();
};

}  // namespace engine
