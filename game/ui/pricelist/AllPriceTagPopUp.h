#pragma once

// The price list: every product on the shelves with its price and profit; picking one opens the
// price editor (the single price tag's slider, tiers and payments). It stays open after a save so
// several prices can be set in a row.

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/pricelist/ProductPriceTagItem.h"
#include "game/ui/pricetag/PriceTagInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PriceSetter;

class AllPriceTagPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kPriceChanged = "Price changed successfully!";

    // The cards are made from the template under this content, in list order.
    engine::Ref<engine::RectTransform> productContent;
    engine::Prefab cardTemplate;
    std::vector<engine::Ref<ProductPriceTagItem>> cards;
    // The price editor, and what stands in its place while no product is picked.
    engine::Ref<engine::GameObject> turnOn;
    engine::Ref<engine::GameObject> turnOff;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Image> itemIcon;
    // The price on the slider; optional.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> energyCostText;
    engine::Ref<PriceSetter> priceSetter;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> priceSavedObject;
    // The burst played on a save: punched in scale.
    engine::Ref<engine::RectTransform> priceSetParticle;
    engine::Ref<engine::Button> changeBtn;
    engine::Ref<engine::Button> changeWithRewardBtn;
    int selectedId = -1;
    float cost = 0.f;
    float marketPrice = 0.f;
    float currentPrice = 0.f;
    PriceTagInfo changePriceCost;
    std::vector<std::shared_ptr<ProductPriceTagItemInfo>> productsList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Picks a product of the list; nothing for one the list lacks.
    void OnSelectProduct(int idProduct);
    // Rebuilds the list from what the shelves hold now.
    void BuildList();

    // Shows the scene's price list; false, logged, when the scene cannot have it.
    static bool Open();
    // The goods ids on the shelves of the loaded store, each once, ascending.
    static std::vector<int> ShelvedProducts();

private:
    engine::Task<void> BuildNextFrame(engine::CancellationToken token);
    void SetUpEditor(int idProduct);
    void OnValueChange(float price, const PriceTagInfo& tier);
    void RefreshTexts();
    void RedrawCards();
    void FitContent() const;
    void OnChange();
    void OnChangeWithReward();
    void OnClose();
    void OnSaved(float price);
    void ShowPayButtons(bool change, bool reward);

    std::unique_ptr<engine::CancellationTokenSource> pending;
    // A tier is set once a product has been picked.
    bool hasTier = false;
};
