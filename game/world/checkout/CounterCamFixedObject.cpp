/*
 * Moves the player from walking to working a counter, in two halves around a one second wait. The
 * first half reserves the counter, switches the camera and stops the player's movement. The second
 * marks the counter as worked by the player, points the wallet at it, opens the overlay, places
 * the player and turns the pointer on. The counter is looked up on this same object, and its state
 * alone decides whether the mount goes ahead.
 */
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/PlayerWallet.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/messages/Message.h"
#include "game/world/checkout/CheckoutScreens.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/interact/IOnFocusControlPanelChanged.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/MainPlayer.h"

glm::vec3 CounterCamFixedObject::DefaultPlayerStandingPosition() const {
    const engine::Transform* stand = defaultPlayerStandingPosition.Get();
    return stand ? stand->Position() : Component::GetTransform().Position();
}

engine::Task<void> CounterCamFixedObject::TransitCam(MainPlayer& player) {
    auto* counter = GetGameObject().GetComponent<ICheckoutCounter>();
    if (!counter || counter->State() != CheckoutCounterState::UnActive) {
        co_return;
    }
    // Someone is on the way to the counter: the player.
    counter->SetState(CheckoutCounterState::Pending);
    Fennick::Soft::Message::Use<std::string>()
        .Event(IOnFocusControlPanelChanged::ChangedFocusControlPanel)
        .Execute<IOnFocusControlPanelChanged>(
            [](IOnFocusControlPanelChanged& panel) { panel.ChangeFocusControlPanel(kFocusKey, false); });
    if (preSetUpCam) {
        CustomCharacterCamera::OnActiveFixedCam(*preSetUpCam);
    } else {
        engine::Log::Warning("CounterCamFixedObject '" + GetGameObject().Name() + "': no camera to show");
    }
    player.ResetMovementInput();
    // The player may be destroyed during the wait; the Ref can be tested afterwards, a plain
    // reference could not.
    engine::Ref<MainPlayer> mounted(&player);
    co_await engine::Delay(kSwitchDelay, engine::DelayType::Scaled, GetDestroyCancellationToken());

    counter->SetState(CheckoutCounterState::ActiveByPlayer);
    if (PlayerWallet* wallet = PlayerWallet::Instance()) {
        // PlayerWallet::GiveMoney aims the change at this counter's change position; with no
        // counter set, the pieces stay at the wallet.
        wallet->counter = counter;
    }
    CheckoutScreens::ShowCounterOverlay(*counter);
    if (mounted) {
        const engine::Transform* stand = defaultPlayerStandingPosition.Get();
        mounted->Teleport(DefaultPlayerStandingPosition(),
                          stand ? stand->Rotation() : GetTransform().Rotation());
    }
    if (InGamePointerControl* pointer = InGamePointerControl::Instance()) {
        pointer->Active(true);
    }
}
