#pragma once

// The base of the top bar's cash and diamond counters: while enabled it follows its currency's
// change message and draws each new amount; a tap opens the pack shop on the currency's tab.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/currency/IValueChangeable.h"
#include "game/ui/topbar/InAppShopTabEnum.h"
#include "game/ui/topbar/TopBarScreens.h"

namespace engine {
class Text;
}

template <class T, InAppShopTabEnum Tab>
class TopCurrencyUI : public engine::Component, public IValueChangeable<T> {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> amountText;

    void Awake() override {
        if (btn) {
            btn->onClick.AddListener([] { TopBarScreens::OpenPackShop(Tab); });
        }
    }
    void OnEnable() override {
        Fennick::Soft::MessageShortcut::Sub<TopCurrencyUI, IValueChangeable<T>>(this);
        Draw(T::Value());
    }
    void OnDisable() override {
        Fennick::Soft::MessageShortcut::UnSub<TopCurrencyUI, IValueChangeable<T>>(this);
    }
    // The old amount is not used.
    void OnValueChange(T, T after) override { Draw(after); }

protected:
    virtual void Draw(T amount) = 0;
};
