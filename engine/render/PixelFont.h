#pragma once

#include <string_view>

namespace engine {

// A built-in 5x7 block font (upper-case letters, digits, a little punctuation) for labels on
// procedural textures. Lower case draws as upper case; characters it lacks draw as a hollow box.
class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    // Glyph width plus one column of spacing.
    static constexpr int kAdvance = 6;

    static bool HasGlyph(char c);
    // Whether pixel (x, y) of c's glyph is inked; (0, 0) is the top-left.
    static bool GlyphPixel(char c, int x, int y);
    // Width in pixels of a line drawn at `scale` pixels per font pixel (no trailing spacing).
    static int TextWidth(std::string_view text, int scale);
};

}  // namespace engine
