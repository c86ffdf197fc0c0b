#pragma once

// A goods card of the order shop: one carton of a product, locked while its licence is not owned.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ordershop/ShopListItemInfos.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ProductListItem : public engine::Component {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> productName;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productPrice;
    engine::Ref<engine::Button> productButton;
    // Lies over the card and takes its taps while the licence is not owned.
    engine::Ref<engine::GameObject> lockOverlay;
    engine::Ref<engine::Image> productLockIcon;
    std::shared_ptr<const ProductListItemInfo> productListItemCachedInfo;

    void Awake() override;

    void Bind(std::shared_ptr<const ProductListItemInfo> info, bool licenseOwned);
    engine::Button* ProductButton() const { return productButton.Get(); }
    bool MatchID(int productId) const {
        return productListItemCachedInfo && productListItemCachedInfo->productId == productId;
    }

private:
    void OnClick();
};
