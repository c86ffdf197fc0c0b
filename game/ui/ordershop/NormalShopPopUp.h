#pragma once

// The order shop: goods and furniture tabs beside a cart. Card taps put units in the cart; OK pays
// the total in cash and turns every unit into one delivery order ("StartShipping"). The cart lives
// only while the screen is open.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/ordershop/CartListItem.h"
#include "game/ui/ordershop/IOnSelectProduct.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class FurniturePage;
class ProductListItem;
class ProductPage;
class ShopTabGroup;

class NormalShopPopUp : public engine::Component,
                        public Vantor::UIManager::Runtime::IPopup,
                        public IOnSelectProduct {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kSourceKey = "NormalShopPopUp";
    static constexpr const char* kEmptyCart = "Add some products to cart!";
    static constexpr const char* kNotEnoughCash = "Not enough cash!";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ShopTabGroup> tabGroup;
    engine::Ref<ProductPage> productPage;
    engine::Ref<FurniturePage> furniturePage;
    // The cart's lines are made from the template under this content, in cart order.
    engine::Ref<engine::RectTransform> cartContent;
    engine::Prefab cartLineTemplate;
    std::vector<engine::Ref<CartListItem>> cartLines;
    engine::Ref<engine::Text> totalPriceText;
    glm::vec4 normalColor{1.f};
    glm::vec4 notEnoughColor{1.f};
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> clearBtn;
    int indexTabToOpen = 0;
    std::vector<std::shared_ptr<CartListItemInfo>> cartListDatas;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOpenTab(int indexTab) { indexTabToOpen = indexTab; }
    engine::Button* OkBtn() const { return okBtn.Get(); }
    engine::Button* CloseBtn() const { return closeBtn.Get(); }
    // Orders the cart without paying.
    void BuyForFree();
    // Scrolls the goods page to the row of card `index` (three a row), then calls `onComplete`.
    void ScrollToProduct(int index, std::function<void()> onComplete);
    // The first shown goods card of the product; nullptr for a negative id or when none is shown.
    ProductListItem* GetTutorialItemWithID(int id) const;
    // The index-th shown goods card; nullptr out of range.
    ProductListItem* GetTutorialItemAtIndex(int index) const;

    void OnSelectProduct(const CartListItemInfo& itemData) override;

    // The cart's sum of price x quantity, in cart order.
    float Total() const;

    // Sets the tab and shows the scene's order shop; false, logged, when the scene cannot have it.
    static bool Open(int indexTab = 0);

private:
    engine::Task<void> ResetCartNextFrame(engine::CancellationToken token);
    void RedrawCart();
    void UpdateTotal();
    void OnOk();
    void OnClear();
    void OnClose();
    void ShipCart();
    void CloseSequence();

    std::unique_ptr<engine::CancellationTokenSource> pending;
    bool subscribed = false;
};
