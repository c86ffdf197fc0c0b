/*
 * Books one paid sale into three save records, each checked on its own, so that a missing one
 * loses only its own share of the sale.
 */
#include "game/world/checkout/SaleRecord.h"

#include "engine/core/Log.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

void SaleRecord::Count(float income, float profit, int customerJsonID) {
    // Without the save service there is no record to reach, so the sale is only logged.
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves) {
        engine::Log::Error("SaleRecord: no save records to count a sale of " + std::to_string(income) +
                           " in");
        return;
    }
    if (saves->StatisticalSaveData) {
        saves->StatisticalSaveData->AddServedCustomer(1);
        saves->StatisticalSaveData->AddTodayIncome(income);
        saves->StatisticalSaveData->AddTodayProfit(profit);
    } else {
        engine::Log::Error("SaleRecord: no statistics record to count the sale in");
    }
    if (saves->PlayerSaveData) {
        saves->PlayerSaveData->AddExp(GameConst::ExpPerPayment);
    } else {
        engine::Log::Error("SaleRecord: no player record to give the payment's experience to");
    }
    // Id 0 passes as a record of its own; a negative id stops here before the customer records are
    // looked up.
    if (customerJsonID >= 0 && saves->CustomerSaveData) {
        saves->CustomerSaveData->RemoveCustomerData(customerJsonID);
    }
}
