#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A named list of sprite keys that <sprite=N> picks from. Switching a text's set swaps its icons.
struct TextSpriteSet {
    std::string name;
    std::vector<std::string> sprites;
};

// A string drawn in the UI fonts. With rich text on (the default) the markup of RichText is read;
// off, the string shows exactly as typed (for names a player enters). Tag colours replace the
// text's colour but keep its alpha, so fading a text fades all of it. Layout is measured headless.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool richText);
    // The same switch, named for input fields: false shows markup as typed.
    void SetRichText(bool richText) { SetSupportRichText(richText); }
    const TextSpriteSet& SpriteSet() const { return spriteSet_; }
    void SetSpriteSet(TextSpriteSet set);
    bool CaretVisible() const { return caretVisible_; }
    void SetCaretVisible(bool visible) { caretVisible_ = visible; }

    // The parsed text and its layout in the current rect; kept until something changes.
    const std::vector<RichTextSpan>& Spans() const;
    const TextLayout& Layout() const;
    // Unwrapped width, and height when wrapped at the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Paint(UiPainter& painter, const UiPaintArgs& args) const override;

private:
    const TextLayout& LayoutFor(const glm::vec2& box) const;
    void Changed();

    std::string text_;
    float fontSize_ = 24.f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    TextOverflow overflow_ = TextOverflow::Wrap;
    bool bold_ = false;
    bool richText_ = true;
    bool caretVisible_ = false;
    TextSpriteSet spriteSet_;

    mutable std::optional<std::vector<RichTextSpan>> spans_;
    mutable std::optional<TextLayout> layout_;
    mutable glm::vec2 layoutBox_{-1.f};
    mutable std::optional<float> preferredWidth_;
};

}  // namespace engine
