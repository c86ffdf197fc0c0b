#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"

// The takings of one game day.
class DayRevenueData {
public:
    int day = 0;
    int serveCustomer = 0;
    float income = 0.f;
    float expense = 0.f;
    float profit = 0.f;

    DayRevenueData() = default;
    DayRevenueData(int day, int serveCustomer, float income, float expense, float profit)
        : day(day), serveCustomer(serveCustomer), income(income), expense(expense), profit(profit) {}

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"day", &DayRevenueData::day},
                   engine::JsonMember{"serveCustomer", &DayRevenueData::serveCustomer},
                   engine::JsonMember{"income", &DayRevenueData::income},
                   engine::JsonMember{"expense", &DayRevenueData::expense},
                   engine::JsonMember{"profit", &DayRevenueData::profit}};
};
