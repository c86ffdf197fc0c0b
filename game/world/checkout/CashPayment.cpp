#include "game/world/checkout/CashPayment.h"

#include "engine/core/Log.h"
#include "game/world/checkout/CheckoutScreens.h"
#include "game/world/checkout/SaleRecord.h"

engine::Task<void> CashPayment::Check() {
    const auto run = CheckoutScreens::cashPayment.Get();
    if (!run) {
        engine::Log::Error("CashPayment: no cash screen to take the payment on; nothing is credited");
        co_return;
    }
    // Named, not temporaries of the awaited call: the compiler mishandles those in a co_await.
    CheckoutScreens::OnCredited credited = [income = amount_, profit = profit_, id = customerJsonID] {
        SaleRecord::Count(income, profit, id);
    };
    engine::Task<void> screens = run(givenCash_, amount_, std::move(credited));
    co_await screens;
}
