/*
 * Opens the decoration shop on a click and shows or hides its own object on toggle messages. Awake
 * runs the base first to attach the click listener, then subscribes; OnDestroy ends the
 * subscription.
 */
#include "game/ui/topbar/ShopDecorBtn.h"

#include "engine/core/GameObject.h"
#include "game/ui/topbar/TopBarScreens.h"

using Fennick::Soft::Message;

void ShopDecorBtn::Awake() {
    TopBarButton::Awake();
    Message::Use<std::string>().With(this).Sub(ToggleEvent);
}

void ShopDecorBtn::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(ToggleEvent);
}

void ShopDecorBtn::Toggle(bool isOn) {
    GetGameObject().SetActive(isOn);
}

void ShopDecorBtn::OnClick() {
    TopBarScreens::OpenDecorShop("open_pop_up");
}
