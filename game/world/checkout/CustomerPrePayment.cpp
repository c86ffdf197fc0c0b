/*
 * Decides how a customer pays and, for cash, how much is handed over. ChoosePayment finds the rate
 * row for the player's level, rolls against its cash rate, and builds either a card payment or a
 * cash payment. The row also picks which of the two cash rules applies. Both rules draw a random
 * extra, so equal bills can be paid with different sums.
 */
#include "game/world/checkout/CustomerPrePayment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/PaymentRate.h"
#include "game/world/checkout/CashPayment.h"
#include "game/world/checkout/DebitCard.h"

namespace {

template <std::size_t N>
int Draw(const std::array<int, N>& extras) {
    return extras[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

float CustomerPrePayment::PreparePayment(float totalPriced) {
    return PreparePayment(totalPriced, Draw(randomValue));
}

float CustomerPrePayment::PreparePayment(float totalPriced, int extra) {
    // The extra goes in before rounding: 21 plus 10 is 31, a fifth of that is 6.2, rounded up to
    // 7, which gives 35. An exact multiple stays as it is, so 20 with no extra is paid with 20.
    return 5.f * std::ceil((totalPriced + static_cast<float>(extra)) / 5.f);
}

float CustomerPrePayment::EasyPayment(float totalPriced) {
    // Nothing is rounded, so the change equals the extra: 12.5 paid with 17.5 leaves 5.
    return totalPriced + static_cast<float>(Draw(ezValue));
}

bool CustomerPrePayment::CheckCashPayment(int cashRate) {
    return engine::Random::Range(0, 100) < cashRate;
}

std::unique_ptr<IPaymentMethod> CustomerPrePayment::ChoosePayment(float bill, float profit, int playerLevel) {
    const PaymentRate* rates = Database::Get<PaymentRate>();
    const int rows = rates ? static_cast<int>(rates->Collection.size()) : 0;
    // With ten rows numbered 0 to 9, level 15 is clamped to 10, matches no row and falls through
    // to the last one; a negative level is looked up as 0.
    const PaymentRateData* row = rates ? rates->GetRowByID(std::clamp(playerLevel, 0, rows)) : nullptr;
    if (!row && rows > 0) {
        // Rows counted from 0 end one short of the row count: the highest level's row serves above it.
        row = &rates->Collection.back();
    }
    if (!row) {
        engine::Log::Error("CustomerPrePayment: no payment rate for player level " +
                           std::to_string(playerLevel) + "; the customer pays by card");
        return std::make_unique<DebitCard>(bill, profit);
    }
    if (CheckCashPayment(row->CashRate)) {
        return std::make_unique<CashPayment>(row->EasyPayment ? EasyPayment(bill) : PreparePayment(bill),
                                             bill, profit);
    }
    return std::make_unique<DebitCard>(bill, profit);
}
