#pragma once

// The energy price of a delivery speed-up by the share of the delivery still to wait.

#include <vector>

struct EnergyShippingCostInfo {
    // Share of the full duration still to wait, 0..1.
    float ratio = 0.f;
    int energyCost = 0;
};

class EnergyShippingCostSO {
public:
    // In ascending ratio, as the template lists them.
    std::vector<EnergyShippingCostInfo> shipCost;

    // The cost of the first entry, in list order, whose ratio is at least `ratio`; 0 when none is.
    int GetEnergyCost(float ratio) const;
};
