#pragma once

// The bills and coins the player lays out on the counter as a customer's change: each comes from
// the wallet's spot and jumps onto the change position of the counter the player works, a little
// above the one before.

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ICurrencyData.h"
#include "game/utility/MonoSingleton.h"

class ICheckoutCounter;

class PlayerWallet : public MonoSingleton<PlayerWallet> {
public:
    static constexpr float kHeightStep = 0.001f;
    static constexpr float kMaxHeight = 0.1f;
    static constexpr float kScatter = 0.05f;
    static constexpr float kJumpPower = 0.5f;
    static constexpr float kJumpSeconds = 0.5f;

    // Where money appears and returns to.
    engine::Ref<engine::Transform> walletTransform;
    // The money laid out for the current customer, the last laid at the back.
    std::vector<engine::Ref<engine::Transform>> moneys;
    // The counter the player works, nullptr when none; a scene object that outlives the wallet's use
    // of it (the leave button clears it).
    ICheckoutCounter* counter = nullptr;
    // Height of the laid-out pile, 0 .. kMaxHeight.
    float yPos = 0.f;

    // Lays out one bill or coin of that value from table T; nothing for a value the table lacks.
    template <class T>
    engine::Task<void> GiveMoney(float ingameValue) {
        return GiveMoney(Database::Get<T>(), ingameValue);
    }
    engine::Task<void> GiveMoney(const ICurrencyData* table, float ingameValue);
    // Takes back the last laid-out piece: it jumps back and returns to its pool.
    engine::Task<void> TakeBackMoney();
    // Every laid-out piece back to its pool at once; the pile starts from the counter again.
    void Clear();
    void Close() { counter = nullptr; }
    void EngageCashier(ICheckoutCounter& engaged) { counter = &engaged; }

    // A spawned model of the bill or coin of that value under the wallet, its face picked from the
    // table's sheet; nullptr without the table, row or model.
    template <class T>
    engine::Transform* GetMoney(float ingameValue) {
        return GetMoney(Database::Get<T>(), ingameValue);
    }
    engine::Transform* GetMoney(const ICurrencyData* table, float ingameValue);

private:
    glm::vec3 WalletPosition() const;
};
