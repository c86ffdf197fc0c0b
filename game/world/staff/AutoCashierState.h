#pragma once

// Where a cashier is in its hire: a candidate waiting (the only state in which it can be tapped),
// hired and on its way in, working a counter, or walking (in to wait, away, or off after work).
enum class AutoCashierState : int { WaitForHiring = 0, Free = 1, Working = 2, Expired = 3 };
