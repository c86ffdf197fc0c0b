/*
 * Builds the order shop popup: a dimmed backdrop and a panel with a header, two tabbed card pages
 * on the left and a cart on the right. BuildNormalShopPopUp makes this frame once and hands its
 * changing parts to NormalShopPopUp, the two pages, the tab group and NormalShopPopUpVisual. Cards
 * and cart lines are not created with it; their builders are wrapped as prefabs for the pages and
 * the screen to use. The card and line sizes feed both the grids and the layout inside each item,
 * so they have to stay in step.
 */
#include "game/content/NormalShopPopUpPrefab.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/ordershop/CartListItem.h"
#include "game/ui/ordershop/FurnitureListItem.h"
#include "game/ui/ordershop/FurniturePage.h"
#include "game/ui/ordershop/NormalShopPopUp.h"
#include "game/ui/ordershop/NormalShopPopUpVisual.h"
#include "game/ui/ordershop/ProductListItem.h"
#include "game/ui/ordershop/ProductPage.h"
#include "game/ui/ordershop/ShopTabGroup.h"

namespace {

using engine::GameObject;
using engine::Transform;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::TextAt;

constexpr glm::vec2 kPanel{1680.f, 840.f};
constexpr float kHeader = 112.f;
constexpr float kCartWidth = 520.f;
constexpr glm::vec2 kCard{320.f, 220.f};
constexpr glm::vec2 kLine{456.f, 96.f};

// The pivot is the button's centre, so the position runs from the anchor to that centre. The close
// button, at -60 and 72 wide, thus ends 24 from the header's right edge.
engine::Button* ButtonAt(GameObject& parent, const char* name, const char* caption, const glm::vec2& anchor,
                         const glm::vec2& position, const glm::vec2& size, unsigned fill,
                         unsigned textColour) {
    engine::Button* button =
        TemplateUi::CaptionButton(parent.GetTransform(), name, caption, Rgb(fill), Rgb(textColour));
    Rect(button->GetGameObject(), anchor, {0.5f, 0.5f}, position, size);
    return button;
}

engine::Image* IconAt(GameObject& parent, const glm::vec2& position, float size) {
    auto* object = GameObject::Create("Icon", &parent.GetTransform());
    // Anchor and pivot are the top centre, so a y of -16 leaves a 16 gap above the icon.
    Rect(*object, {0.5f, 1.f}, {0.5f, 1.f}, position, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    // Without this the icon would catch taps meant for the button behind it.
    image->SetRaycastTarget(false);
    return image;
}

// A card's face, the same on both pages: its backdrop and button, icon, name and price.
template <class Card>
Card* CardFace(const char* name, Transform* parent) {
    // Works for a Card type that has the container, button, icon, name and price fields set below.
    // The root gets no size here; kCard goes to the page's grid instead, and the text widths are
    // derived from it.
    auto* root = GameObject::Create(name, parent);
    root->AddComponent<engine::RectTransform>();
    auto* card = root->AddComponent<Card>();
    card->container = root;
    Fill(*root, 0xF3F5FA, 12.f);
    card->productButton = root->AddComponent<engine::Button>();
    card->productIcon = IconAt(*root, {0.f, -16.f}, 96.f);
    card->productName =
        TextAt(*root, "Name", {0.5f, 0.f}, {0.f, 84.f}, {kCard.x - 24.f, 40.f}, 28.f, 0x1F2A44);
    card->productPrice =
        TextAt(*root, "Price", {0.5f, 0.f}, {0.f, 36.f}, {kCard.x - 24.f, 44.f}, 36.f, 0x2BA24C, true);
    return card;
}

GameObject* BuildProductCard(Transform* parent) {
    auto* card = CardFace<ProductListItem>("ProductCard", parent);
    GameObject* root = &card->GetGameObject();
    // Added after the face so that it lies over it. It is left active here, so a card starts out
    // locked until the overlay is hidden.
    auto* lock = GameObject::Create("Lock", &root->GetTransform());
    TemplateUi::Stretched(*lock);
    Fill(*lock, 0x1F2A44, 12.f, 0.7f);
    // Takes the card's taps while the licence is not owned.
    lock->AddComponent<engine::Button>();
    // Same position and size as the product icon, so it lands exactly on top of it, on the overlay
    // that dims it.
    card->productLockIcon = IconAt(*lock, {0.f, -16.f}, 96.f);
    card->productLockIcon->SetColor(Rgb(0xFFFFFF, 0.4f));
    TextAt(*lock, "Locked", {0.5f, 0.f}, {0.f, 48.f}, {kCard.x - 24.f, 48.f}, 36.f, 0xFFFFFF, true)
        ->SetText("LOCKED");
    card->lockOverlay = lock;
    return root;
}

GameObject* BuildFurnitureCard(Transform* parent) {
    auto* card = CardFace<FurnitureListItem>("FurnitureCard", parent);
    GameObject* root = &card->GetGameObject();
    // Covers the whole face, as the lock does on a product card, but has no button of its own. It
    // also starts active.
    auto* soon = GameObject::Create("ComingSoon", &root->GetTransform());
    TemplateUi::Stretched(*soon);
    Fill(*soon, 0x5B6782, 12.f, 0.85f);
    card->comingSoonText =
        TextAt(*soon, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {kCard.x - 24.f, 60.f}, 28.f, 0xFFFFFF, true);
    card->comingSoon = soon;
    return root;
}

GameObject* BuildCartLine(Transform* parent) {
    auto* root = GameObject::Create("CartLine", parent);
    root->AddComponent<engine::RectTransform>();
    Fill(*root, 0xF3F5FA, 12.f);
    auto* line = root->AddComponent<CartListItem>();
    line->productNameText = TextAt(*root, "Name", {0.f, 0.5f}, {110.f, 16.f}, {196.f, 40.f}, 28.f, 0x1F2A44);
    line->productNameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    line->productTotalPriceText =
        TextAt(*root, "Total", {0.f, 0.5f}, {110.f, -20.f}, {196.f, 36.f}, 28.f, 0x2BA24C, true);
    line->productTotalPriceText->SetAlignment(engine::TextAnchor::MiddleLeft);
    // From the line's right edge the minus button covers 228 to 164 and the plus button 84 to 20.
    // That leaves 80 between them for the 72 wide quantity.
    line->minusBtn =
        ButtonAt(*root, "MinusBtn", "-", {1.f, 0.5f}, {-196.f, 0.f}, {64.f, 64.f}, 0xE7ECF5, 0x1F2A44);
    line->productQuantityText =
        TextAt(*root, "Quantity", {1.f, 0.5f}, {-124.f, 0.f}, {72.f, 64.f}, 36.f, 0x1F2A44, true);
    line->addBtn =
        ButtonAt(*root, "AddBtn", "+", {1.f, 0.5f}, {-52.f, 0.f}, {64.f, 64.f}, 0x2BA24C, 0xFFFFFF);
    return root;
}

ShopTabGroupItem* Tab(GameObject& bar, const char* name, const char* title, int index, GameObject& page) {
    auto* object = GameObject::Create(name, &bar.GetTransform());
    // Tabs are 240 wide at a pitch of 264, so index 0 starts at 0 and index 1 at 264, with a 24
    // gap.
    Rect(*object, {0.f, 0.5f}, {0.f, 0.5f}, {264.f * static_cast<float>(index), 0.f}, {240.f, 72.f});
    auto* tab = object->AddComponent<ShopTabGroupItem>();
    tab->indexTab = index;
    tab->bgImg = Fill(*object, 0xE7ECF5, 16.f);
    tab->button = object->AddComponent<engine::Button>();
    tab->itemTitleText =
        TextAt(*object, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {224.f, 72.f}, 36.f, 0x1F2A44, true);
    tab->itemTitleText->SetText(title);
    // Each tab carries its own page, so the group can switch pages without knowing their types.
    tab->targetObject = &page;
    // The deselected colours repeat the fill and title colours set above, so a tab looks
    // deselected until the group colours it.
    tab->bgSelectedColor = Rgb(0x2F6FDB);
    tab->bgDeselectedColor = Rgb(0xE7ECF5);
    tab->titleSelectedColor = Rgb(0xFFFFFF);
    tab->titleDeselectedColor = Rgb(0x1F2A44);
    return tab;
}

}  // namespace

GameObject* BuildNormalShopPopUp(Transform* parent) {
    auto* root = GameObject::Create(NormalShopPopUpNames::Root, parent);
    TemplateUi::PopupRoot(*root);
    auto* visual = root->AddComponent<NormalShopPopUpVisual>();
    visual->popupGroup = root->AddComponent<engine::CanvasGroup>();

    auto* dim = GameObject::Create("Bg", &root->GetTransform());
    TemplateUi::Stretched(*dim);
    visual->hoverImage = Fill(*dim, 0x000000, 0.f, 0.6f);
    // Equal to the alpha the backdrop is drawn with above; change both together, or the dimming
    // would differ between the template and the visual.
    visual->darkenColorAlpha = 0.6f;

    auto* panel = GameObject::Create("Panel", &root->GetTransform());
    // Clear of the top bar above and the banner below.
    visual->popupTransform = Rect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kPanel);
    Fill(*panel, 0xFFFFFF, 24.f);
    auto* header = GameObject::Create("Header", &panel->GetTransform());
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPanel.x, kHeader});
    Fill(*header, 0x2F6FDB, 24.f);
    TextAt(*header, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {kPanel.x - 240.f, kHeader}, 56.f, 0xFFFFFF, true)
        ->SetText("Order shop");

    auto* screen = root->AddComponent<NormalShopPopUp>();
    screen->closeBtn =
        ButtonAt(*header, "CloseBtn", "X", {1.f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f}, 0xE7ECF5, 0x1F2A44);
    screen->normalColor = Rgb(0x1F2A44);
    screen->notEnoughColor = Rgb(0xE04848);

    // The left: the tab bar over the pages.
    const float shopWidth = kPanel.x - kCartWidth - 24.f * 3.f;
    auto* tabs = GameObject::Create("Tabs", &panel->GetTransform());
    Rect(*tabs, {0.f, 1.f}, {0.f, 1.f}, {24.f, -kHeader - 24.f}, {shopWidth, 72.f});
    // Header, gap, tab bar and gap: 112 + 24 + 72 + 24 = 232. The pages are then 840 - 232 - 24 =
    // 584 high.
    const float pagesTop = kHeader + 24.f + 72.f + 24.f;
    // Both pages get the same rectangle and overlap, so only one should be visible at a time.
    const auto page = [&](const char* name) {
        auto* object = GameObject::Create(name, &panel->GetTransform());
        Rect(*object, {0.f, 1.f}, {0.f, 1.f}, {24.f, -pagesTop}, {shopWidth, kPanel.y - pagesTop - 24.f});
        return object;
    };
    GameObject* goods = page("ProductPage");
    auto* productPage = goods->AddComponent<ProductPage>();
    productPage->content =
        TemplateUi::CardGrid(*goods, ProductPage::kCardsPerRow, kCard, {24.f, 24.f}, 17 * (kCard.y + 24.f));
    // The scroll view is looked up on the page only after CardGrid has run on it, since nothing
    // earlier here adds one.
    productPage->scrollView = goods->GetComponent<engine::ScrollRect>();
    productPage->cardTemplate = engine::Prefab("NormalShopPopUp/ProductCard", &BuildProductCard);
    GameObject* furniture = page("FurniturePage");
    auto* furniturePage = furniture->AddComponent<FurniturePage>();
    // Three cards and two gaps take 3 * 320 + 2 * 24 = 1008 of the 1088 available. Four rows of
    // 220 + 24 give a content height of 976, more than the page's 584, so the rows need scrolling.
    furniturePage->content = TemplateUi::CardGrid(*furniture, 3, kCard, {24.f, 24.f}, 4 * (kCard.y + 24.f));
    furniturePage->cardTemplate = engine::Prefab("NormalShopPopUp/FurnitureCard", &BuildFurnitureCard);
    screen->productPage = productPage;
    screen->furniturePage = furniturePage;

    auto* group = tabs->AddComponent<ShopTabGroup>();
    // The order and the index arguments agree, so a tab's place in the list equals its indexTab.
    group->tabItems = {Tab(*tabs, NormalShopPopUpNames::GoodsTab, "Goods", 0, *goods),
                       Tab(*tabs, NormalShopPopUpNames::FurnitureTab, "Furniture", 1, *furniture)};
    screen->tabGroup = group;

    // The right: the cart.
    auto* cart = GameObject::Create("Cart", &panel->GetTransform());
    // Its top lines up with the tab bar and its height is 840 - 112 - 48 = 680, so it ends at 816
    // from the panel's top, level with the pages.
    Rect(*cart, {1.f, 1.f}, {1.f, 1.f}, {-24.f, -kHeader - 24.f}, {kCartWidth, kPanel.y - kHeader - 48.f});
    Fill(*cart, 0xE7ECF5, 12.f, 0.5f);
    TextAt(*cart, "Title", {0.5f, 1.f}, {0.f, -40.f}, {kCartWidth - 48.f, 56.f}, 44.f, 0x1F2A44, true)
        ->SetText("Cart");
    auto* lines = GameObject::Create("Lines", &cart->GetTransform());
    // The insets leave 520 - 64 = 456, exactly the width of a line, and a height of 680 - 88 - 240
    // = 352, enough for three whole lines at a pitch of 108. The lower 240 is kept for the total
    // and the buttons.
    TemplateUi::Inset(*lines, 32.f, 88.f, 32.f, 240.f);
    // Content height for 30 lines: 30 * (96 + 12) = 3240.
    screen->cartContent = TemplateUi::CardGrid(*lines, 1, kLine, {0.f, 12.f}, 30 * (kLine.y + 12.f));
    screen->cartLineTemplate = engine::Prefab("NormalShopPopUp/CartLine", &BuildCartLine);
    TextAt(*cart, "TotalLabel", {0.f, 0.f}, {110.f, 184.f}, {180.f, 56.f}, 36.f, 0x5B6782)->SetText("Total");
    screen->totalPriceText =
        TextAt(*cart, "Total", {1.f, 0.f}, {-140.f, 184.f}, {240.f, 56.f}, 44.f, 0x1F2A44, true);
    screen->totalPriceText->SetAlignment(engine::TextAnchor::MiddleRight);
    // Clear spans 32 to 248 from the cart's left edge, and OK mirrors it from the right, which
    // leaves 24 between them and keeps both in line with the cart lines' edges.
    screen->clearBtn =
        ButtonAt(*cart, "ClearBtn", "Clear", {0.f, 0.f}, {140.f, 80.f}, {216.f, 96.f}, 0xE7ECF5, 0x1F2A44);
    screen->okBtn =
        ButtonAt(*cart, "OkBtn", "OK", {1.f, 0.f}, {-140.f, 80.f}, {216.f, 96.f}, 0x2BA24C, 0xFFFFFF);
    return root;
}
