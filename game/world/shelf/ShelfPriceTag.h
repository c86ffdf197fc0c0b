#pragma once

// The price tag on the front of a shelf level: the selling price of the level's first product (the
// price the player set, else its market price), under that product's slot; hidden while the level
// is empty.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class HorizontalPartition;

class ShelfPriceTag : public engine::Component {
public:
    engine::Ref<HorizontalPartition> partition;
    // The tag's picture, on a child of the level that this component slides along the level.
    engine::Ref<engine::SpriteRenderer> tag;

    // "$2.50"; empty while the level is empty.
    const std::string& Shown() const { return shown; }
    int ShownItemID() const { return shownItemID; }

    // The selling price of the product: the price set for it, else the row's market price.
    static float SellingPrice(int itemID, float marketPrice);

    // After the goods moved in Update and prices changed on the screens.
    void LateUpdate() override;

private:
    void Show(int itemID, float price, float x);

    int shownItemID = -1;
    float shownPrice = -1.f;
    float shownX = 0.f;
    std::string shown;
};
