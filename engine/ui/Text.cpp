#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"

namespace engine {

Text::Text() {
    SetColor({0.196f, 0.196f, 0.196f, 1.f});
}

void Text::Changed() {
    spans_.reset();
    layout_.reset();
    preferredWidth_.reset();
}

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Changed();
    }
}

void Text::SetFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        Changed();
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        layout_.reset();
    }
}

void Text::SetOverflow(TextOverflow overflow) {
    if (overflow != overflow_) {
        overflow_ = overflow;
        layout_.reset();
    }
}

void Text::SetBold(bool bold) {
    if (bold != bold_) {
        bold_ = bold;
        Changed();
    }
}

void Text::SetSupportRichText(bool richText) {
    if (richText != richText_) {
        richText_ = richText;
        Changed();
    }
}

void Text::SetSpriteSet(TextSpriteSet set) {
    spriteSet_ = std::move(set);
    Changed();
}

const std::vector<RichTextSpan>& Text::Spans() const {
    if (!spans_) {
        const TextStyle base{std::nullopt, fontSize_, bold_};
        spans_ = richText_ ? RichText::Parse(text_, base) : RichText::Literal(text_, base);
    }
    return *spans_;
}

const TextLayout& Text::LayoutFor(const glm::vec2& box) const {
    if (!layout_ || box != layoutBox_) {
        layoutBox_ = box;
        layout_ = TextLayout::Build(Spans(), spriteSet_.sprites, {box, alignment_, overflow_, fontSize_},
                                    UiFonts::Shared());
    }
    return *layout_;
}

const TextLayout& Text::Layout() const {
    return LayoutFor(GetRectTransform().Size());
}

float Text::PreferredWidth() const {
    if (!preferredWidth_) {
        preferredWidth_ = TextLayout::Build(Spans(), spriteSet_.sprites,
                                            {glm::vec2(0.f), alignment_, TextOverflow::Overflow, fontSize_},
                                            UiFonts::Shared())
                              .ContentSize()
                              .x;
    }
    return *preferredWidth_;
}

float Text::PreferredHeight() const {
    return Layout().ContentSize().y;
}

void Text::Paint(UiPainter& painter, const UiPaintArgs& args) const {
    const glm::vec4 base = Color();
    const glm::vec4 tint = Tint() * glm::vec4(1.f, 1.f, 1.f, args.alpha);
    if (base.a * tint.a <= 0.f) {
        return;
    }
    const TextLayout& layout = LayoutFor(args.rect.Size());
    const glm::vec2 topLeft(args.rect.x, args.rect.YMax());
    for (const TextLayoutRun& run : layout.Runs()) {
        const glm::vec2 at(topLeft.x + run.position.x, topLeft.y - run.position.y);
        if (!run.spriteKey.empty()) {
            painter.DrawImage({at.x, at.y - run.size, run.size, run.size}, {0.f, 0.f, 1.f, 1.f},
                              run.spriteKey, glm::vec4(1.f, 1.f, 1.f, base.a) * tint);
        } else {
            const glm::vec4 color =
                run.color ? glm::vec4(glm::vec3(*run.color), run.color->a * base.a) : base;
            painter.DrawText(at, run.size, run.bold, color * tint, run.text);
        }
    }
    if (caretVisible_) {
        const glm::vec2 caret(topLeft.x + layout.CaretPosition().x, topLeft.y - layout.CaretPosition().y);
        painter.DrawRect({caret.x, caret.y - layout.CaretHeight(), 2.f, layout.CaretHeight()}, base * tint,
                         0.f);
    }
}

}  // namespace engine
