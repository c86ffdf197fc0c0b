/*
 * Turns the two carry callbacks into the active state of its own object; showOnCarryBox sets the
 * direction, so with false a pick-up hides the object and a drop shows it.
 */
#include "game/ui/controlpanel/OnCarryBoxChangedResponsor.h"

#include <string>

#include "engine/core/GameObject.h"

using Fennick::Soft::Message;

void OnCarryBoxChangedResponsor::Awake() {
    Message::Use<std::string>().With(this).Sub(CarryChanged);
    GetGameObject().SetActive(defaultActiveState);
}

void OnCarryBoxChangedResponsor::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(CarryChanged);
}

void OnCarryBoxChangedResponsor::OnPickUp() {
    GetGameObject().SetActive(showOnCarryBox);
}

void OnCarryBoxChangedResponsor::OnDrop() {
    GetGameObject().SetActive(!showOnCarryBox);
}
