#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UiFonts;

enum class TextOverflow {
    Overflow,  // one line per line break, running past the box
    Wrap,      // words wrap at the box's width; lines may run past its bottom
    Truncate,  // wrapped, and the lines that do not fit the box's height are dropped
};

// A placed run of text in one style, or an inline sprite. Positions are from the box's top-left
// corner, y down, to the run's top-left.
struct TextLayoutRun {
    glm::vec2 position{0.f};
    float width = 0.f;
    float size = 0.f;
    bool bold = false;
    std::optional<glm::vec4> color;
    std::string text;
    std::string spriteKey;  // set for a sprite
};

struct TextLayoutSettings {
    glm::vec2 box{0.f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    float baseSize = 24.f;
};

// Text broken into lines and placed in a box. A line is as tall as its largest size; runs of smaller
// text share its baseline; sprites sit centred on the line. Spaces at the end of a wrapped line
// neither count for its width nor show.
class TextLayout {
public:
    static TextLayout Build(std::span<const RichTextSpan> spans, std::span<const std::string> sprites,
                            const TextLayoutSettings& settings, const UiFonts& fonts);

    const std::vector<TextLayoutRun>& Runs() const { return runs_; }
    // The widest line and the lines' total height.
    const glm::vec2& ContentSize() const { return contentSize_; }
    int LineCount() const { return lineCount_; }
    // Where a caret after the last character goes: its top, and its height.
    const glm::vec2& CaretPosition() const { return caretPosition_; }
    float CaretHeight() const { return caretHeight_; }
    // The text of every run, lines joined by '\n': what a reader sees, sprites left out.
    std::string VisibleText() const;

private:
    std::vector<TextLayoutRun> runs_;
    std::vector<int> runLines_;
    glm::vec2 contentSize_{0.f};
    glm::vec2 caretPosition_{0.f};
    float caretHeight_ = 0.f;
    int lineCount_ = 0;
};

}  // namespace engine
