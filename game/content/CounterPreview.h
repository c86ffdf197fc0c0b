#pragma once

// A debugging aid: the checkout counter at work without waiting for a customer. A stand-in
// shopper lays goods on the counter, the player mounts it and the first items are scanned, so
// the overlay and the register's running total can be looked at.

class CounterPreview {
public:
    CounterPreview() = delete;

    static constexpr int kLaid = 3;
    static constexpr int kScanned = 2;

    // False, with the reason logged, when the scene has no counter or no player.
    static bool Open();
};
