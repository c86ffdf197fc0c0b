#pragma once

// A card of the price list: a shelved product's icon, name, price and profit; a tap picks it.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/pricelist/ProductPriceTagItemInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ProductPriceTagItem : public engine::Component {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    engine::Ref<engine::Button> productSelectBtn;
    engine::Ref<engine::Text> productName;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productPrice;
    glm::vec4 profitColor{0.17f, 0.64f, 0.3f, 1.f};
    engine::Ref<engine::Image> bgImage;
    // Background looks: picture keys, or colours where the template has no pictures.
    std::string selectedSpr;
    std::string deselectedSpr;
    glm::vec4 selectedColor{1.f};
    glm::vec4 deselectedColor{1.f};
    std::shared_ptr<ProductPriceTagItemInfo> cachedInfo;
    std::string cachedStringProfitColor;

    void Awake() override;

    void Bind(std::shared_ptr<ProductPriceTagItemInfo> info);
    // Draws the bound row again.
    void Redraw();

    // "RRGGBB", upper case.
    static std::string HexRgb(const glm::vec4& colour);

private:
    void OnClick();
};
