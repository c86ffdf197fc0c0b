#pragma once

// The hiring screen's salary slider, in cents, between the hiring tier table's lowest and highest
// share of a candidate's base hiring cost. It starts at the highest salary and steps one unit of
// money; each move reports the salary and the tier it falls in.

#include "game/ui/pricetag/PriceSetter.h"

class HiringPriceSetter : public PriceSetter {
public:
    static constexpr int kSalaryStep = 100;

    int minSalary = 0;
    int maxSalary = 0;
    int currentSalary = 0;
    // Replaced by the set-up before any use.
    float presetSalaryRatio = 1.4f;
    // The base hiring cost in cents.
    float defaultHireCost = 0.f;

    // `currentPrice` is not read: the slider starts at the highest salary, which is reported at once.
    void InitPrice(float hiringCost, float currentPrice, ValueChange onValueChangeCallBack) override;
    void AddValue(int deltaAmount) override;

private:
    void OnSalaryChange(int value);

    ValueChange onSalaryChange;
};
