#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"
#include "game/data/records/DayRevenueData.h"

// Today's and yesterday's takings, under "StatisticalData". Both days are held by value, so a stored
// record without one of them loads that day zeroed.
class StatisticalSaveData : public BaseObjectData<StatisticalSaveData> {
public:
    DayRevenueData todayRevenueData;
    DayRevenueData yesterdayRevenueData;

    void Init() override;

    DayRevenueData& TodayRevenueData() { return todayRevenueData; }
    DayRevenueData& YesterdayRevenueData() { return yesterdayRevenueData; }

    // Each adds to today and saves.
    void AddTodayIncome(float amount);
    void AddTodayProfit(float amount);
    void AddTodayExpense(float amount);
    void AddServedCustomer(int amount);

    // A new game day: today becomes yesterday and a zeroed today of that day starts; saves.
    void ResetTodayRevenueData(int day);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"todayRevenueData", &StatisticalSaveData::todayRevenueData},
                   engine::JsonMember{"yesterdayRevenueData", &StatisticalSaveData::yesterdayRevenueData}};
};

extern template class BaseObjectData<StatisticalSaveData>;
