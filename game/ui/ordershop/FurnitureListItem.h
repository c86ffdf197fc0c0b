#pragma once

// A furniture card of the order shop: a shelf, or a "coming soon" card that holds no row.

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

class FurnitureListItem : public engine::Component {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> productName;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productPrice;
    engine::Ref<engine::Button> productButton;
    engine::Ref<engine::GameObject> comingSoon;
    engine::Ref<engine::Text> comingSoonText;
    // None while the card is a placeholder or above the owner's level.
    std::shared_ptr<const Game::Scripts::LicenseListItemInfo> productListItemCachedInfo;

    void Awake() override;

    void Bind(std::shared_ptr<const Game::Scripts::LicenseListItemInfo> info, int ownerLevel);

private:
    void OnClick();
};
