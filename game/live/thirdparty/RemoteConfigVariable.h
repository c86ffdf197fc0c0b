#pragma once

// The remote tiers as the ad policy reads them: 4 and 4 until remote values arrive.

class RemoteConfigVariable {
public:
    static constexpr int kBeforeRemoteValues = 4;

    static inline int AdsTier = kBeforeRemoteValues;
    static inline int IAPTier = kBeforeRemoteValues;

    // Back to the values of a fresh run.
    static void Reset() {
        AdsTier = kBeforeRemoteValues;
        IAPTier = kBeforeRemoteValues;
    }
};
