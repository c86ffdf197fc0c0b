#include "game/data/records/StatisticalSaveData.h"

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<StatisticalSaveData>;

void StatisticalSaveData::Init() {
    prefString = "StatisticalData";
    BaseObjectData::Init();
}

void StatisticalSaveData::AddTodayIncome(float amount) {
    todayRevenueData.income += amount;
    Save();
}

void StatisticalSaveData::AddTodayProfit(float amount) {
    todayRevenueData.profit += amount;
    Save();
}

void StatisticalSaveData::AddTodayExpense(float amount) {
    todayRevenueData.expense += amount;
    Save();
}

void StatisticalSaveData::AddServedCustomer(int amount) {
    todayRevenueData.serveCustomer += amount;
    Save();
}

void StatisticalSaveData::ResetTodayRevenueData(int day) {
    yesterdayRevenueData = todayRevenueData;
    todayRevenueData = DayRevenueData(day, 0, 0.f, 0.f, 0.f);
    Save();
}
