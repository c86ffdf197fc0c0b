#pragma once

#include <array>
#include <memory>

#include <imgui.h>

namespace engine {

// The fonts UI text is measured and drawn with: DejaVu Sans and DejaVu Sans Bold, each baked at a few
// pixel sizes into one Dear ImGui font atlas, with Latin-1 and the extra symbols the game shows
// (€ → ✓ …). Building it needs no GL, so layout measures text headless; the renderer uploads the
// atlas. One atlas serves the whole process and is built on first use. Without the font files it
// falls back to ImGui's built-in font (logged).
class UiFonts {
public:
    static constexpr std::array<float, 4> kBakeSizes{18.f, 28.f, 42.f, 64.f};

    static UiFonts& Shared();
    ~UiFonts();
    UiFonts(const UiFonts&) = delete;
    UiFonts& operator=(const UiFonts&) = delete;

    ImFontAtlas& Atlas() { return *atlas_; }
    // The bake to draw text of this pixel size with: the smallest as large, else the largest.
    ImFont* Face(bool bold, float pixelSize) const;
    // Horizontal advance of a code point at a size. Advances scale linearly with size, whichever
    // bake draws the text.
    float Advance(bool bold, float size, char32_t codePoint) const;
    // From a line's top to its baseline.
    float Ascent(bool bold, float size) const;
    bool HasFontFiles() const { return fromFiles_; }

private:
    UiFonts();

    std::unique_ptr<ImFontAtlas> atlas_;
    ImVector<ImWchar> ranges_;
    std::array<ImFont*, kBakeSizes.size()> regular_{};
    std::array<ImFont*, kBakeSizes.size()> bold_{};
    bool fromFiles_ = false;
};

}  // namespace engine
