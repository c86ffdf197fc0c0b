/*
 * Scans ascending ratios for a cost: with entries at 0.5 and 1.0, a ratio of 0.6 takes the second.
 */
#include "game/ui/shipping/EnergyShippingCostSO.h"

int EnergyShippingCostSO::GetEnergyCost(float ratio) const {
    for (const EnergyShippingCostInfo& info : shipCost) {
        if (info.ratio >= ratio) {
            return info.energyCost;
        }
    }
    return 0;
}
