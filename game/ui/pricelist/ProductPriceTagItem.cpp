/*
 * Draws one product row on a card and passes taps back through the row's callback. The row is
 * shared with whoever bound it, so its price or selection can be changed in place and shown with
 * Redraw, without a new Bind. Awake turns the profit colour into the hex text that Redraw puts in
 * the price's colour tag, so it has to run before the first drawing.
 */
#include "game/ui/pricelist/ProductPriceTagItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

std::string ProductPriceTagItem::HexRgb(const glm::vec4& colour) {
    // Clamping keeps each channel within two hex digits, which the seven-character buffer relies
    // on: six digits and the terminator. A channel of 0.17 gives 43.35, rounded to 43 and written
    // as 2B.
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
    };
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

void ProductPriceTagItem::Awake() {
    cachedStringProfitColor = HexRgb(profitColor);
    EngineUtilityExtension::ListenClick(productSelectBtn, this, &ProductPriceTagItem::OnClick);
}

void ProductPriceTagItem::Bind(std::shared_ptr<ProductPriceTagItemInfo> info) {
    cachedInfo = std::move(info);
    Redraw();
}

void ProductPriceTagItem::Redraw() {
    if (!cachedInfo) {
        return;
    }
    const ProductPriceTagItemInfo& row = *cachedInfo;
    if (productName) {
        productName->SetText(row.name);
    }
    if (productIcon) {
        productIcon->SetSprite(row.icon);
    }
    if (productPrice) {
        productPrice->SetText(engine::NumberFormat::Composite("{0}{1:F2} (<color=#{2}>+{3:F2}</color>)",
                                                              GameConst::CURRENCY_TYPE, row.currentPrice,
                                                              cachedStringProfitColor, row.profit));
    }
    if (bgImage) {
        const std::string& sprite = row.selected ? selectedSpr : deselectedSpr;
        // An empty key keeps the picture the card already has; the tint below is applied in either
        // case.
        if (!sprite.empty()) {
            bgImage->SetSprite(sprite);
        }
        bgImage->SetColor(row.selected ? selectedColor : deselectedColor);
    }
}

void ProductPriceTagItem::OnClick() {
    if (!cachedInfo) {
        return;
    }
    UXUtility::PlaySfx(kClickSound);
    if (cachedInfo->OnSelectProduct) {
        cachedInfo->OnSelectProduct(cachedInfo->productId);
    }
}
