#pragma once

// Thresholds the tutorials start at or ask for.
struct TutorialCheckPoint {
    // The level whose reaching starts the level-up tutorial.
    static constexpr int Level_UP_CheckPoint = 2;
    // The served customers the check-out coaching asks for.
    static constexpr int Count_CheckOutCustomers = 5;
};
