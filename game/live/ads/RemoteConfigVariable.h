#pragma once

// The ads and pack tiers from remote configuration, and the interstitial timings they give.

class RemoteConfigVariable {
public:
    // 4 until the first remote values arrive.
    static constexpr int kBeforeRemoteValues = 4;
    static inline int AdsTier = kBeforeRemoteValues;
    static inline int IAPTier = kBeforeRemoteValues;

    // Back to the tiers of a fresh run.
    static void Reset() {
        AdsTier = kBeforeRemoteValues;
        IAPTier = kBeforeRemoteValues;
    }

    // The stored tiers ("Saved_AdsTier", "Saved_IAPTier"), or the remote ones when none is stored.
    static int SavedAdsTier();
    static int SavedIAPTier();
    static void SaveAdsTier(int tier);
    static void SaveIAPTier(int tier);

    // The smaller of the saved and the remote ads tier.
    static int EffectiveAdsTier();
    static bool CanShowInterOpen();
    // Seconds; negative means never.
    static float GetInterCoolDown();
    static float GetAutoInterCoolDown();
    static int GetIAPTier();
};
