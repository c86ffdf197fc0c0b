/*
 * Registers the money models, then makes the wallet with a child object marking the till, which
 * the wallet keeps a reference to.
 */
#include "game/content/Store1Wallet.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/content/MoneyPrefabs.h"
#include "game/world/checkout/PlayerWallet.h"

namespace Store1Wallet {

PlayerWallet* Build() {
    auto& engine = engine::Engine::Current();
    MoneyPrefabs::Register(engine.Assets(), engine.Rendering().Textures());
    auto* holder = engine::GameObject::Create("PlayerWallet");
    auto* till = engine::GameObject::Create("Till", &holder->GetTransform());
    // A world position, so the till stands at kTill wherever the holder is.
    till->GetTransform().SetPosition(kTill);
    auto* wallet = holder->AddComponent<PlayerWallet>();
    wallet->walletTransform = engine::Ref<engine::Transform>::Of(till, &till->GetTransform());
    return wallet;
}

}  // namespace Store1Wallet
