/*
 * Asks the installed ownership check on each call, so a new purchase counts from the next call.
 */
#include "game/ui/shipping/ShippingTimeUtility.h"

int ShippingTimeUtility::GetShippingTime(float /*price*/) {
    bool (*owned)() = flashShipOwned.Get();
    return owned && owned() ? 0 : kShippingTime;
}
