#include "engine/ui/UiFonts.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Beyond Latin-1: what prices, arrows and check marks need.
constexpr const char* kExtraGlyphs = "€→←↑↓✓✔✗✘•…★☆♥—–‘’“”™";

}  // namespace

UiFonts& UiFonts::Shared() {
    static UiFonts fonts;
    return fonts;
}

UiFonts::UiFonts() : atlas_(std::make_unique<ImFontAtlas>()) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas_->GetGlyphRangesDefault());
    builder.AddText(kExtraGlyphs);
    builder.BuildRanges(&ranges_);

    std::error_code error;
    fromFiles_ = std::filesystem::exists(kRegularPath, error) && std::filesystem::exists(kBoldPath, error);
    if (!fromFiles_) {
        Log::Warning("UI fonts: DejaVu Sans not found; using the built-in font");
    }
    for (std::size_t i = 0; i < kBakeSizes.size(); ++i) {
        ImFontConfig config;
        // Small sizes get horizontal oversampling for crisper glyphs; large ones do not need it.
        config.OversampleH = kBakeSizes[i] < 32.f ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = false;  // keeps advances linear in size
        if (fromFiles_) {
            regular_[i] = atlas_->AddFontFromFileTTF(kRegularPath, kBakeSizes[i], &config, ranges_.Data);
            bold_[i] = atlas_->AddFontFromFileTTF(kBoldPath, kBakeSizes[i], &config, ranges_.Data);
        } else {
            config.SizePixels = kBakeSizes[i];
            regular_[i] = atlas_->AddFontDefault(&config);
            bold_[i] = regular_[i];
        }
    }
    atlas_->Build();
}

UiFonts::~UiFonts() = default;

ImFont* UiFonts::Face(bool bold, float pixelSize) const {
    const auto& faces = bold ? bold_ : regular_;
    for (std::size_t i = 0; i < kBakeSizes.size(); ++i) {
        if (kBakeSizes[i] >= pixelSize * 0.95f) {
            return faces[i];
        }
    }
    return faces.back();
}

float UiFonts::Advance(bool bold, float size, char32_t codePoint) const {
    const ImFont* face = (bold ? bold_ : regular_).back();
    const float advance =
        codePoint <= 0xFFFF ? face->GetCharAdvance(static_cast<ImWchar>(codePoint)) : face->FallbackAdvanceX;
    return advance * size / face->FontSize;
}

float UiFonts::Ascent(bool bold, float size) const {
    const ImFont* face = (bold ? bold_ : regular_).back();
    return face->Ascent * size / face->FontSize;
}

}  // namespace engine
