#pragma once

// The register display's screens, by index.
enum class PaymentPCScreenType : int { IdleScreen = 0, ChangeScreen = 1, ATMScreen = 2, TotalScreen = 3 };
