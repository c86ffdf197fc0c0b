/*
 * Lays change out on the counter piece by piece and takes it back in reverse order, using pooled
 * models. The list of pieces works as a stack, and yPos holds the height for the next one.
 * GiveMoney pushes and raises, TakeBackMoney pops and lowers, and Clear resets both. The counter
 * has to be set before GiveMoney for a piece to leave the wallet.
 */
#include "game/world/checkout/PlayerWallet.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTask.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/TextureByOffset.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/checkout/ICheckoutCounter.h"

glm::vec3 PlayerWallet::WalletPosition() const {
    return walletTransform ? walletTransform->Position() : GetTransform().Position();
}

engine::Transform* PlayerWallet::GetMoney(const ICurrencyData* table, float ingameValue) {
    if (!table) {
        engine::Log::Error("PlayerWallet: no currency table to lay out " + std::to_string(ingameValue) +
                           " from");
        return nullptr;
    }
    const CurrencyData* row = table->GetRowByIngameValue(ingameValue);
    if (!row) {
        engine::Log::Error("PlayerWallet: no bill or coin of " + std::to_string(ingameValue));
        return nullptr;
    }
    const auto model = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->VisualPath);
    if (!model) {
        return nullptr;
    }
    engine::Transform* parent = walletTransform ? walletTransform.Get() : &GetTransform();
    engine::Transform* spawned = PoolUtility::SpawnObject(*model, parent);
    if (spawned) {
        if (auto* face = spawned->GetGameObject().GetComponent<TextureByOffset>()) {
            // A pooled model may still show the face of an earlier use, so tiling and offset are
            // set on each spawn.
            face->SetTilingAndOffset(row->Tiling, row->Offset);
        }
    }
    return spawned;
}

engine::Task<void> PlayerWallet::GiveMoney(const ICurrencyData* table, float ingameValue) {
    engine::Transform* money = GetMoney(table, ingameValue);
    if (!money) {
        co_return;
    }
    const auto piece = engine::Ref<engine::Transform>::Of(&money->GetGameObject(), money);
    // Listed before the jump is awaited, so a TakeBackMoney or Clear during the jump already finds
    // the piece.
    moneys.push_back(piece);
    money->SetPosition(WalletPosition());
    const glm::vec3 scatter = engine::Random::InsideUnitSphere();
    // Read before yPos is raised: after a Clear the first piece lands at the change position's own
    // height and the next one kHeightStep above it, up to kMaxHeight.
    const float height = yPos;
    yPos = std::clamp(yPos + kHeightStep, 0.f, kMaxHeight);
    if (!counter) {
        co_return;
    }
    // Only x and z are scattered, each by at most kScatter; the random y is dropped because the
    // height comes from the stack.
    const glm::vec3 target =
        counter->GiveChangePosition() + glm::vec3(kScatter * scatter.x, height, kScatter * scatter.z);
    co_await engine::AwaitTween(
        engine::Engine::Current().Tweens().Jump(*money, target, kJumpPower, 1, kJumpSeconds));
}

engine::Task<void> PlayerWallet::TakeBackMoney() {
    if (moneys.empty()) {
        co_return;
    }
    engine::Ref<engine::Transform> money = moneys.back();
    // Removed before the jump back is awaited, so a second call in the meantime takes the piece
    // below instead of this one again.
    moneys.pop_back();
    if (!money) {
        co_return;
    }
    yPos = std::clamp(yPos - kHeightStep, 0.f, kMaxHeight);
    // The piece may still be jumping towards the counter; without this, two tweens would move it
    // at once.
    engine::Engine::Current().Tweens().Kill(money.Get());
    const bool landed = co_await engine::AwaitTween(
        engine::Engine::Current().Tweens().Jump(*money, WalletPosition(), kJumpPower, 1, kJumpSeconds));
    // A piece cleared away during its jump has gone to the pool already.
    if (landed && money) {
        PoolUtility::DeSpawnObject(money.Get());
    }
}

void PlayerWallet::Clear() {
    for (const engine::Ref<engine::Transform>& money : moneys) {
        if (money) {
            // Ended before the piece returns to the pool, or a running jump could still move it
            // there or in its next use.
            engine::Engine::Current().Tweens().Kill(money.Get());
            PoolUtility::DeSpawnObject(money.Get());
        }
    }
    moneys.clear();
    yPos = 0.f;
}
