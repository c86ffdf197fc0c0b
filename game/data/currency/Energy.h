#pragma once

#include "engine/text/DateTime.h"
#include "game/data/currency/IResource.h"
#include "game/data/currency/WholeAmount.h"

// Energy, a whole amount kept only in the preference store under "Energy", that refills by itself one
// point every HealingTime seconds of the device's clock up to Default. The refill period runs from the
// stored time stamp "EnergyEstimatedTimeStamp"; a stock above Default (a gift) neither refills nor decays.
class Energy : public WholeAmount<Energy>, public IResource {
public:
    static constexpr const char* kKey = "Energy";
    static constexpr const char* kTimeStampKey = "EnergyEstimatedTimeStamp";
    // The first value and the cap of the refill.
    static const Energy Default;
    static constexpr int HealingTime = 60;

    using WholeAmount::WholeAmount;

    // The stored amount with the refill applied (and stored); the first read stores Default and starts
    // the refill clock. At or above the cap every read moves the refill start to now.
    static Energy Value();
    // Stores the amount as it is, without a cap; a drop from the cap (or above) to below it starts the
    // refill period now.
    static void SetValue(Energy amount);
    // Adds the change (negative to spend) to the refilled amount, ending at 0 at the lowest, stores it
    // and then tells the IValueChangeable<Energy> listeners (before, after).
    static void UpdateManual(Energy changeAmount);

    // The start of the current refill period; now (not stored) while none is stored.
    static engine::DateTime EstimatedTimeStamp();
    static void SetEstimatedTimeStamp(engine::DateTime time);
};

inline const Energy Energy::Default{40};
