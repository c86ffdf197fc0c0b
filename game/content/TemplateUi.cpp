/*
 * Puts ready-made UI pieces together on game objects: rect transforms first, then images, texts,
 * buttons and layout components. The small helpers (Stretched, Rect, Fill, Label) each set up one
 * component and return it, and the larger builders (CaptionButton, CardGrid, Dialog) create child
 * objects and call those helpers on them. No state is kept between calls; callers take the
 * returned pointers and wire them into their own screens. Children are drawn in the order they are
 * created, so the order of the Create calls decides what covers what.
 */
#include "game/content/TemplateUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/uimanager/Layer.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"

namespace TemplateUi {

namespace {

// Scales the canvas on `object` from the 1920 x 1080 reference, half width and half height.
void ReferenceScaler(engine::GameObject& object) {
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.f, 1080.f});
    scaler->SetMatchWidthOrHeight(0.5f);
}

}  // namespace

engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    ReferenceScaler(*object);
    return canvas;
}

// Dialog starts with this call, so a screen built through Dialog must not call it again on the
// same root.
Vantor::UIManager::Runtime::Layer* PopupRoot(engine::GameObject& root) {
    Stretched(root);
    root.AddComponent<engine::Canvas>();
    ReferenceScaler(root);
    return root.AddComponent<Vantor::UIManager::Runtime::Layer>();
}

// Adds a rect transform without looking for an existing one, so it suits a fresh object. Rect is
// the one to use where a transform may already be there.
engine::RectTransform* Stretched(engine::GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors on the parent's corners the size delta is added to the parent's size, so
    // zero means exactly as large as the parent.
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

engine::RectTransform* Inset(engine::GameObject& object, float left, float top, float right, float bottom) {
    auto* rect = Stretched(object);
    // The size shrinks by both margins together, and the centre then moves by half their
    // difference, y pointing up. Margins of 84 left, 8 top, 28 right and 44 bottom give a delta of
    // (-112, -52) and a shift of (28, 18). The shift is right for a pivot at the centre, which is
    // not set here.
    rect->SetSizeDelta({-(left + right), -(top + bottom)});
    rect->SetAnchoredPosition({(left - right) / 2.f, (bottom - top) / 2.f});
    return rect;
}

engine::RectTransform* Rect(engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& pivot,
                            const glm::vec2& position, const glm::vec2& size) {
    // Reusing the transform lets a caller place an object that already got one, such as the button
    // CaptionButton returns.
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) {
        rect = object.AddComponent<engine::RectTransform>();
    }
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Fill(engine::GameObject& object, unsigned colour, float radius, float alpha) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(Rgb(colour, alpha));
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(engine::GameObject& object, float size, const glm::vec4& colour,
                    engine::TextAnchor alignment) {
    auto* text = object.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(alignment);
    // Labels often lie over a button, and a label that caught the tap would keep it from the image
    // beneath.
    text->SetRaycastTarget(false);
    return text;
}

engine::Text* FillText(engine::GameObject& object, const std::string& text, float size,
                       const glm::vec4& colour) {
    engine::Text* label = Label(object, size, colour);
    label->SetText(text);
    return label;
}

engine::Button* CaptionButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                              const glm::vec4& fill, const glm::vec4& textColour) {
    auto* object = engine::GameObject::Create(name, &parent);
    // A bare transform with no size or place yet; Rect finds it later and fills in both.
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(fill);
    image->SetCornerRadius(16.f);
    auto* label = engine::GameObject::Create("Caption", &object->GetTransform());
    // The caption stretches with the button, so it stays centred whatever size the caller gives
    // afterwards.
    Stretched(*label);
    FillText(*label, caption, 36.f, textColour)->SetBold(true);
    return object->AddComponent<engine::Button>();
}

engine::RectTransform* CardGrid(engine::GameObject& page, int columns, const glm::vec2& cell,
                                const glm::vec2& spacing, float contentHeight) {
    auto* viewport = engine::GameObject::Create("Viewport", &page.GetTransform());
    engine::RectTransform* viewRect = Stretched(*viewport);
    // Alpha 0 keeps the viewport itself invisible, so the page's background shows between the
    // cards.
    Fill(*viewport, 0xFFFFFF, 0.f, 0.f);
    viewport->AddComponent<engine::Mask>();
    auto* content = engine::GameObject::Create("Content", &viewport->GetTransform());
    // Anchor and pivot both sit at the top centre, so the list starts at its first row and extends
    // downwards. The width counts one spacing per column, one more than the gaps need: 4 columns
    // of 200 with a spacing of 20 give 880, while the cards take 860. The height is fixed here, so
    // the caller must work it out from its number of rows.
    engine::RectTransform* contentRect =
        Rect(*content, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {columns * (cell.x + spacing.x), contentHeight});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    auto* scroll = page.AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewRect);
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    return contentRect;
}

// The pivot is the text's centre whatever the alignment, so a left-aligned text 200 wide at x 0
// starts at -100.
engine::Text* TextAt(engine::GameObject& parent, const char* name, const glm::vec2& anchor,
                     const glm::vec2& position, const glm::vec2& size, float fontSize, unsigned colour,
                     bool bold, engine::TextAnchor alignment) {
    auto* object = engine::GameObject::Create(name, &parent.GetTransform());
    Rect(*object, anchor, {0.5f, 0.5f}, position, size);
    engine::Text* text = Label(*object, fontSize, Rgb(colour), alignment);
    text->SetBold(bold);
    return text;
}

// The two overloads differ by the extra anchor argument; this one passes the parent's centre for
// it.
engine::Text* TextAt(engine::GameObject& parent, const char* name, const glm::vec2& position,
                     const glm::vec2& size, float fontSize, unsigned colour, bool bold,
                     engine::TextAnchor alignment) {
    return TextAt(parent, name, {0.5f, 0.5f}, position, size, fontSize, colour, bold, alignment);
}

DialogFrame Dialog(engine::GameObject& root, const glm::vec2& panelSize, float headerHeight,
                   const char* title, const char* panelName, const char* closeName) {
    PopupRoot(root);
    auto* visual = root.AddComponent<SimpleScalePopUpVisual>();
    visual->canvasGroup = root.AddComponent<engine::CanvasGroup>();

    // Created before the panel, so the backdrop is drawn behind it.
    auto* dim = engine::GameObject::Create("Bg", &root.GetTransform());
    Stretched(*dim);
    visual->bg = Fill(*dim, 0x000000, 0.f, 0.6f);
    // Must match the alpha given to Fill just above, as the visual holds the backdrop's strength
    // separately from the image.
    visual->bgAlpha = 0.6f;

    DialogFrame frame;
    frame.panel = engine::GameObject::Create(panelName, &root.GetTransform());
    visual->popupRect = Rect(*frame.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, panelSize);
    Fill(*frame.panel, 0xFFFFFF, 24.f);
    frame.header = engine::GameObject::Create("Header", &frame.panel->GetTransform());
    Rect(*frame.header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {panelSize.x, headerHeight});
    Fill(*frame.header, 0x2F6FDB, 24.f);
    // 240 less than the panel leaves 120 free on each side. The close button covers 24 to 96 from
    // the right edge, so a centred title ends 24 short of it.
    TextAt(*frame.header, "Title", {0.f, 0.f}, {panelSize.x - 240.f, headerHeight}, 56.f, 0xFFFFFF, true)
        ->SetText(title);

    auto* close = engine::GameObject::Create(closeName, &frame.header->GetTransform());
    Rect(*close, {1.f, 0.5f}, {0.5f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f});
    frame.closeButton = close->AddComponent<engine::Button>();
    // The button's graphic is named outright, and the "X" label on top takes no taps, so the whole
    // 72 x 72 square reacts.
    frame.closeButton->SetTargetGraphic(Fill(*close, 0xE7ECF5, 16.f));
    TextAt(*close, "X", {0.f, 0.f}, {72.f, 72.f}, 44.f, 0x1F2A44, true)->SetText("X");
    return frame;
}

}  // namespace TemplateUi
