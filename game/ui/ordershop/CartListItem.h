#pragma once

// A line of the order shop's cart: name, line total and quantity, with plus and minus buttons.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ordershop/ShopListItemInfos.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CartListItem : public engine::Component {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    // The plus button stops adding above this; card taps do not.
    static constexpr int kMaxByButton = 9;

    engine::Ref<engine::Text> productNameText;
    engine::Ref<engine::Text> productTotalPriceText;
    engine::Ref<engine::Text> productQuantityText;
    engine::Ref<engine::Button> addBtn;
    engine::Ref<engine::Button> minusBtn;
    std::shared_ptr<const CartListItemInfo> cachedItemInfo;

    void Awake() override;

    void Bind(std::shared_ptr<const CartListItemInfo> line);
    engine::Button* AddBtn() const { return addBtn.Get(); }

private:
    void OnAdd();
    void OnMinus();
};
