#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/UiFonts.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// One code point, sprite or line break, measured.
struct Atom {
    std::size_t span;
    std::uint32_t begin;
    std::uint32_t end;
    float advance;
    bool space;
    bool lineBreak;
    bool sprite;
};

struct Line {
    std::size_t first;
    std::size_t visibleEnd;  // past the last atom that is not a trailing space
    std::size_t last;
    float width;
    float fullWidth;
    float height;
    float ascent;
};

// The spans taken apart into measured atoms; a sprite index out of range is left out.
std::vector<Atom> MeasureAtoms(std::span<const RichTextSpan> spans, std::span<const std::string> sprites,
                               const UiFonts& fonts) {
    std::vector<Atom> atoms;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const RichTextSpan& span = spans[s];
        switch (span.kind) {
            case RichTextSpan::Kind::Text:
                for (std::size_t offset = 0; offset < span.text.size();) {
                    const auto begin = static_cast<std::uint32_t>(offset);
                    const char32_t code = utf8::Next(span.text, offset);
                    atoms.push_back({s, begin, static_cast<std::uint32_t>(offset),
                                     fonts.Advance(span.style.bold, span.style.size, code),
                                     code == U' ' || code == U'\t', false, false});
                }
                break;
            case RichTextSpan::Kind::Sprite:
                if (span.spriteIndex >= 0 && static_cast<std::size_t>(span.spriteIndex) < sprites.size()) {
                    atoms.push_back({s, 0, 0, span.style.size, false, false, true});
                }
                break;
            case RichTextSpan::Kind::LineBreak:
                atoms.push_back({s, 0, 0, 0.f, false, true, false});
                break;
        }
    }
    return atoms;
}

// The line of atoms [first, last), measured.
Line MeasureLine(const std::vector<Atom>& atoms, std::span<const RichTextSpan> spans,
                 const TextLayoutSettings& settings, const UiFonts& fonts, std::size_t first,
                 std::size_t last) {
    Line line{first, first, last, 0.f, 0.f, 0.f, 0.f};
    float x = 0.f;
    for (std::size_t i = first; i < last; ++i) {
        const Atom& atom = atoms[i];
        const TextStyle& style = spans[atom.span].style;
        x += atom.advance;
        line.height = std::max(line.height, style.size);
        if (!atom.sprite) {
            line.ascent = std::max(line.ascent, fonts.Ascent(style.bold, style.size));
        }
        if (!atom.space) {
            line.visibleEnd = i + 1;
            line.width = x;
        }
    }
    line.fullWidth = x;
    if (line.height == 0.f) {  // an empty line is as tall as the line break that ends it
        const bool broken = last < atoms.size() && atoms[last].lineBreak;
        line.height = broken ? spans[atoms[last].span].style.size : settings.baseSize;
        line.ascent = fonts.Ascent(false, line.height);
    }
    return line;
}

// Lines at the line breaks and, when the text wraps, before a word that would overflow the box.
std::vector<Line> BreakLines(const std::vector<Atom>& atoms, std::span<const RichTextSpan> spans,
                             const TextLayoutSettings& settings, const UiFonts& fonts) {
    std::vector<Line> lines;
    auto endLine = [&](std::size_t first, std::size_t last) {
        lines.push_back(MeasureLine(atoms, spans, settings, fonts, first, last));
    };
    const bool wrap = settings.overflow != TextOverflow::Overflow && settings.box.x > 0.f;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;  // where the current word began, when a space came before it
    bool haveBreak = false;
    float x = 0.f;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = atoms[i];
        if (atom.lineBreak) {
            endLine(lineStart, i);
            lineStart = i + 1;
            x = 0.f;
            haveBreak = false;
            continue;
        }
        if (wrap && !atom.space && i > lineStart && x + atom.advance > settings.box.x + 0.01f) {
            // Break before the word; a word wider than the line breaks where it overflows.
            const std::size_t cut = haveBreak && wordStart > lineStart ? wordStart : i;
            endLine(lineStart, cut);
            lineStart = cut;
            x = 0.f;
            for (std::size_t j = cut; j < i; ++j) {
                x += atoms[j].advance;
            }
            haveBreak = false;
        }
        if (atom.space) {
            wordStart = i + 1;
            haveBreak = true;
        }
        x += atom.advance;
    }
    endLine(lineStart, atoms.size());
    return lines;
}

// Keeps the lines that fit the box's height whole.
void KeepLinesThatFit(std::vector<Line>& lines, float boxHeight) {
    float height = 0.f;
    std::size_t kept = 0;
    while (kept < lines.size() && height + lines[kept].height <= boxHeight + 0.01f) {
        height += lines[kept++].height;
    }
    lines.resize(kept);
}

// The runs of one line, from `x0` at height `y`: a run per sprite, and one per stretch of text of
// one span.
void PlaceLineRuns(const Line& line, float x0, float y, const std::vector<Atom>& atoms,
                   std::span<const RichTextSpan> spans, std::span<const std::string> sprites,
                   const UiFonts& fonts, std::vector<TextLayoutRun>& out) {
    float cursor = x0;
    for (std::size_t i = line.first; i < line.visibleEnd;) {
        const Atom& atom = atoms[i];
        const RichTextSpan& span = spans[atom.span];
        TextLayoutRun run;
        run.size = span.style.size;
        run.bold = span.style.bold;
        run.color = span.style.color;
        if (atom.sprite) {
            run.position = {cursor, y + (line.height - run.size) * 0.5f};
            run.width = atom.advance;
            run.spriteKey = sprites[static_cast<std::size_t>(span.spriteIndex)];
            ++i;
        } else {
            run.position = {cursor, y + line.ascent - fonts.Ascent(run.bold, run.size)};
            std::size_t j = i;
            while (j < line.visibleEnd && atoms[j].span == atom.span && !atoms[j].sprite) {
                run.width += atoms[j].advance;
                ++j;
            }
            run.text = span.text.substr(atom.begin, atoms[j - 1].end - atom.begin);
            i = j;
        }
        cursor += run.width;
        out.push_back(std::move(run));
    }
}

}  // namespace

TextLayout TextLayout::Build(std::span<const RichTextSpan> spans, std::span<const std::string> sprites,
                             const TextLayoutSettings& settings, const UiFonts& fonts) {
    const std::vector<Atom> atoms = MeasureAtoms(spans, sprites, fonts);
    std::vector<Line> lines = BreakLines(atoms, spans, settings, fonts);
    if (settings.overflow == TextOverflow::Truncate) {
        KeepLinesThatFit(lines, settings.box.y);
    }

    TextLayout layout;
    layout.lineCount_ = static_cast<int>(lines.size());
    float total = 0.f;
    for (const Line& line : lines) {
        total += line.height;
        layout.contentSize_.x = std::max(layout.contentSize_.x, line.width);
    }
    layout.contentSize_.y = total;

    const float hFraction = HorizontalFraction(settings.alignment);
    float y = (settings.box.y - total) * VerticalFraction(settings.alignment);
    layout.caretPosition_ = {settings.box.x * hFraction, y};
    layout.caretHeight_ = settings.baseSize;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float x0 = (settings.box.x - line.width) * hFraction;
        PlaceLineRuns(line, x0, y, atoms, spans, sprites, fonts, layout.runs_);
        layout.runLines_.resize(layout.runs_.size(), static_cast<int>(l));
        layout.caretPosition_ = {x0 + line.fullWidth, y};
        layout.caretHeight_ = line.height;
        y += line.height;
    }
    return layout;
}

std::string TextLayout::VisibleText() const {
    std::string text;
    int line = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        for (; line < runLines_[i]; ++line) {
            text += '\n';
        }
        text += runs_[i].text;
    }
    for (; line + 1 < lineCount_; ++line) {
        text += '\n';
    }
    return text;
}

}  // namespace engine
