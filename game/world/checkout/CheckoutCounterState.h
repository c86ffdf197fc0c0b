#pragma once

// Who works a checkout counter, and whether a checkout is running on it.

enum class CheckoutCounterState : int { UnActive = 0, Pending = 1, ActiveByPlayer = 2, ActiveByStaff = 3 };

enum class CheckoutCounterProcess : int { IsChecking = 0, WaitForNext = 1 };
