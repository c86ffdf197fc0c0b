/*
 * Builds the price list popup as a tree of objects and hands the pieces to two components on its
 * root: AllPriceTagPopUpVisual gets the rects and colours of the look, AllPriceTagPopUp the
 * buttons, texts and containers it works with. The layout is computed from a few constants, so the
 * list and the editor fill the panel exactly. Product cards are not made here but through a prefab
 * that calls BuildCard. The hint and the editor share one place, and the template starts with the
 * hint showing.
 */
#include "game/content/AllPriceTagPopUpPrefab.h"

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PriceTagPopUpPrefab.h"
#include "game/content/TemplateUi.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"
#include "game/ui/pricelist/AllPriceTagPopUpVisual.h"
#include "game/ui/pricelist/ProductPriceTagItem.h"
#include "game/ui/pricetag/PriceSetter.h"

namespace {

namespace names = AllPriceTagPopUpNames;
using engine::GameObject;
using engine::Transform;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::TextAt;

// Reference pixels.
constexpr glm::vec2 kPanel{1680.f, 840.f};
// Height of the blue bar; the body below starts one margin further down.
constexpr float kHeader = 112.f;
constexpr float kMargin = 24.f;
constexpr int kColumns = 2;
constexpr glm::vec2 kCard{340.f, 132.f};
constexpr glm::vec2 kSpacing{20.f, 16.f};
// Two cards with a gap before, between and after them: 2 * (340 + 20) + 20 = 740.
constexpr float kListWidth = kColumns * (kCard.x + kSpacing.x) + kSpacing.x;
// What the header and a margin above and below leave over: 840 - 112 - 48 = 680.
constexpr float kBodyHeight = kPanel.y - kHeader - 2.f * kMargin;
// The rest of the panel after the list and three margins: 1680 - 740 - 72 = 868. A wider card or
// another column therefore narrows the editor, and its contents are laid out from this width.
constexpr float kEditorWidth = kPanel.x - kListWidth - 3.f * kMargin;
constexpr float kIcon = 140.f;

// Takes no pointer hits, so on a card a click over the icon lands on the background that carries
// the button. The sprite is left for the owner to set.
engine::Image* IconAt(GameObject& parent, const glm::vec2& anchor, const glm::vec2& position, float size) {
    auto* object = GameObject::Create("Icon", &parent.GetTransform());
    Rect(*object, anchor, {0.5f, 0.5f}, position, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->SetCornerRadius(12.f);
    image->SetRaycastTarget(false);
    return image;
}

// The root gets no size here; the grid that holds the cards is given kCard. Background and button
// sit on the root, so the whole card is the click area.
GameObject* BuildCard(Transform* parent) {
    auto* root = GameObject::Create("ProductPriceTagItem", parent);
    root->AddComponent<engine::RectTransform>();
    auto* card = root->AddComponent<ProductPriceTagItem>();
    // Starts in the same white as deselectedColor, so a new card looks unselected.
    card->bgImage = Fill(*root, 0xFFFFFF, 12.f);
    card->deselectedColor = Rgb(0xFFFFFF);
    card->selectedColor = Rgb(0xCFE0FF);
    card->profitColor = Rgb(0x2BA24C);
    card->productSelectBtn = root->AddComponent<engine::Button>();
    card->productIcon = IconAt(*root, {0.f, 0.5f}, {16.f + 48.f, 0.f}, 96.f);
    // The icon covers 16 to 112 from the left edge, and the text starts 16 after it, at 128. With
    // 12 kept free on the right, the text is 340 - 128 - 12 = 200 wide and centred at 228.
    constexpr float textX = 16.f + 96.f + 16.f;
    constexpr float textWidth = kCard.x - textX - 12.f;
    card->productName = TextAt(*root, "Name", {0.f, 0.5f}, {textX + textWidth / 2.f, 24.f}, {textWidth, 40.f},
                               30.f, 0x1F2A44, true, engine::TextAnchor::MiddleLeft);
    card->productPrice = TextAt(*root, "Price", {0.f, 0.5f}, {textX + textWidth / 2.f, -24.f},
                                {textWidth, 40.f}, 28.f, 0x1F2A44, false, engine::TextAnchor::MiddleLeft);
    return root;
}

// A tag shape in the header that swings in on show.
engine::RectTransform* Decoration(GameObject& header, const char* name, float x, unsigned colour,
                                  const char* text) {
    auto* object = GameObject::Create(name, &header.GetTransform());
    // Pivoted at its centre, so it turns in place; the glyph is a child and turns with it.
    engine::RectTransform* rect = Rect(*object, {0.f, 0.5f}, {0.5f, 0.5f}, {x, 0.f}, {72.f, 72.f});
    // A corner radius of half the 72 pixel side makes the square a circle.
    Fill(*object, colour, 36.f)->SetRaycastTarget(false);
    TextAt(*object, "Glyph", {0.5f, 0.5f}, {0.f, 0.f}, {72.f, 72.f}, 40.f, 0xFFFFFF, true)->SetText(text);
    return rect;
}

}  // namespace

GameObject* BuildAllPriceTagPopUp(Transform* parent) {
    auto* root = GameObject::Create(names::Root, parent);
    TemplateUi::PopupRoot(*root);
    auto* visual = root->AddComponent<AllPriceTagPopUpVisual>();

    auto* dim = GameObject::Create("Bg", &root->GetTransform());
    TemplateUi::Stretched(*dim);
    // Begins fully transparent. darkenColor is the same black at 0.6, so going from one to the
    // other changes nothing but the alpha.
    visual->hoverBg = Fill(*dim, 0x000000, 0.f, 0.f);
    visual->darkenColor = Rgb(0x000000, 0.6f);

    auto* panel = GameObject::Create(names::Panel, &root->GetTransform());
    visual->popupRect = Rect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kPanel);
    Fill(*panel, 0xFFFFFF, 24.f);
    auto* header = GameObject::Create("Header", &panel->GetTransform());
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPanel.x, kHeader});
    Fill(*header, 0x2F6FDB, 24.f);
    TextAt(*header, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {kPanel.x - 240.f, kHeader}, 56.f, 0xFFFFFF, true)
        ->SetText("Price list");
    visual->decorRotator = Decoration(*header, "Decor", 72.f, 0xF5A623, "$");
    visual->priceTagRotator = Decoration(*header, "PriceTag", 160.f, 0x2BA24C, "%");

    auto* screen = root->AddComponent<AllPriceTagPopUp>();
    screen->closeBtn =
        TemplateUi::CaptionButton(header->GetTransform(), "CloseBtn", "X", Rgb(0xE7ECF5), Rgb(0x1F2A44));
    // CaptionButton gets no place or size, so the button is laid out here, its centre 60 in from
    // the right edge of the header.
    Rect(screen->closeBtn->GetGameObject(), {1.f, 0.5f}, {0.5f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f});

    // The left: the shelved products.
    auto* products = GameObject::Create(names::Products, &panel->GetTransform());
    // Hung from the top left corner, at 24 across and 136 down. With a height of 680 it ends at
    // 816, one margin above the panel's lower edge.
    visual->allProductRect =
        Rect(*products, {0.f, 1.f}, {0.f, 1.f}, {kMargin, -kHeader - kMargin}, {kListWidth, kBodyHeight});
    Fill(*products, 0xE7ECF5, 12.f, 0.5f);
    auto* list = GameObject::Create("List", &products->GetTransform());
    // Keeps the cards a row gap away from the top and bottom of the backing; the side gaps are
    // already counted in kListWidth.
    TemplateUi::Inset(*list, 0.f, kSpacing.y, 0.f, kSpacing.y);
    screen->productContent = TemplateUi::CardGrid(*list, kColumns, kCard, kSpacing, 0.f);
    // Cards are built on demand by BuildCard; the name given here is the prefab's own label.
    screen->cardTemplate = engine::Prefab("AllPriceTagPopUp/ProductPriceTagItem", &BuildCard);

    // The right: the editor, or the hint in its place.
    const glm::vec2 editorAt{-kMargin, -kHeader - kMargin};
    auto* hint = GameObject::Create(names::Hint, &panel->GetTransform());
    // Same anchor, pivot, offset and size as the editor below, so swapping the two moves nothing.
    Rect(*hint, {1.f, 1.f}, {1.f, 1.f}, editorAt, {kEditorWidth, kBodyHeight});
    Fill(*hint, 0xE7ECF5, 12.f, 0.5f);
    TextAt(*hint, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {kEditorWidth - 96.f, 120.f}, 40.f, 0x5B6782, false)
        ->SetText("Pick a product to set its price");
    screen->turnOff = hint;

    auto* editor = GameObject::Create(names::Editor, &panel->GetTransform());
    Rect(*editor, {1.f, 1.f}, {1.f, 1.f}, editorAt, {kEditorWidth, kBodyHeight});
    Fill(*editor, 0xE7ECF5, 12.f, 0.5f);
    // Offsets in the editor run from its centre, so its top edge is at 340. The icon's centre is
    // at 340 - 48 - 70 = 222, which leaves 48 above the icon.
    constexpr float productY = kBodyHeight / 2.f - 48.f - kIcon / 2.f;
    screen->itemIcon =
        IconAt(*editor, {0.5f, 0.5f}, {-kEditorWidth / 2.f + 48.f + kIcon / 2.f, productY}, kIcon);
    // The icon spans -386 to -246, and the text column begins 32 further right, at -214.
    const float textLeft = -kEditorWidth / 2.f + 48.f + kIcon + 32.f;
    constexpr float textWidth = 340.f;
    screen->itemNameText =
        TextAt(*editor, "Name", {0.5f, 0.5f}, {textLeft + textWidth / 2.f, productY + 28.f},
               {textWidth, 56.f}, 44.f, 0x1F2A44, true, engine::TextAnchor::MiddleLeft);
    TextAt(*editor, "Caption", {0.5f, 0.5f}, {textLeft + textWidth / 2.f, productY - 32.f}, {textWidth, 40.f},
           28.f, 0x5B6782, false, engine::TextAnchor::MiddleLeft)
        ->SetText("Selling price");
    // Right aligned and ending 48 before the edge: centred at 434 - 48 - 110 = 276, it spans 166
    // to 386. The name column ends at 126, so 40 stay free between them.
    screen->priceText = TextAt(*editor, "Price", {0.5f, 0.5f}, {kEditorWidth / 2.f - 48.f - 110.f, productY},
                               {220.f, 80.f}, 52.f, 0x2BA24C, true, engine::TextAnchor::MiddleRight);

    // Slider and pay buttons come from the price tag popup's template. The last argument works out
    // as 868 - 96 - 272 = 500.
    screen->priceSetter = PriceTagTemplate::Slider(*editor, 20.f, kEditorWidth - 2.f * 48.f - 272.f);
    screen->profitText = TextAt(*editor, "Profit", {0.5f, 0.5f}, {0.f, -70.f}, {kEditorWidth - 96.f, 48.f},
                                36.f, 0x1F2A44, false);

    auto* saved = GameObject::Create("Saved", &editor->GetTransform());
    // Centred at -340 + 32 + 56 = -252, the same height that Pay is given below, so the message
    // takes the place of the buttons. Keep the two expressions equal.
    engine::RectTransform* savedRect =
        Rect(*saved, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -kBodyHeight / 2.f + 32.f + 56.f}, {360.f, 96.f});
    Fill(*saved, 0x2BA24C, 16.f, 0.15f);
    TextAt(*saved, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 96.f}, 40.f, 0x2BA24C, true)
        ->SetText("Price saved!");
    screen->priceSavedObject = saved;
    // The particle reference is the rect of the message itself, not a separate object.
    screen->priceSetParticle = savedRect;

    const PriceTagTemplate::PayButtons pay = PriceTagTemplate::Pay(*editor, -kBodyHeight / 2.f + 32.f + 56.f);
    screen->changeBtn = pay.change;
    screen->energyCostText = pay.energyCost;
    screen->changeWithRewardBtn = pay.reward;
    screen->turnOn = editor;
    // Hidden after everything in it is built and wired, so the references above are already set
    // when the screen first turns it on.
    editor->SetActive(false);
    return root;
}
