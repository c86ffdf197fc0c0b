#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// How a piece of text is set. No colour means the text component's own colour.
struct TextStyle {
    std::optional<glm::vec4> color;
    float size = 24.f;
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A piece of parsed text: characters in one style, an inline sprite (by index into the text's
// sprite set), or a line break.
struct RichTextSpan {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    int spriteIndex = -1;
    TextStyle style;
};

// The markup UI text understands:
//   <color=#rrggbb> <color=#rrggbbaa> </color>   colour (nested colours restore the outer one)
//   <b> </b>                                      bold
//   <size=N> </size>                              size in canvas units
//   <sprite=N>                                    the text's N-th sprite, as large as the text
//   <br> and '\n'                                 line break
// Tag names ignore case. A tag it does not know, or one that does not parse, stays as text.
class RichText {
public:
    static std::vector<RichTextSpan> Parse(std::string_view markup, const TextStyle& base);
    // Text as typed, markup and all; only '\n' breaks lines.
    static std::vector<RichTextSpan> Literal(std::string_view text, const TextStyle& base);
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<glm::vec4> ParseHexColor(std::string_view hex);
};

}  // namespace engine
