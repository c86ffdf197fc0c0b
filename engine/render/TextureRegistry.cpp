#include "engine/render/TextureRegistry.h"

#include "engine/math/HexColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/PixelFont.h"

namespace engine {
namespace {

constexpr int kTile = TextureRegistry::kTileSize;
// The widest plate a key may ask for.
constexpr int kMaxPlateWidth = 4096;
constexpr glm::u8vec4 kClear{0, 0, 0, 0};
constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

glm::u8vec4 Shade(glm::u8vec4 colour, float factor) {
    const glm::vec3 scaled = glm::min(glm::vec3(colour) * factor, glm::vec3(255.f));
    return {static_cast<std::uint8_t>(scaled.r), static_cast<std::uint8_t>(scaled.g),
            static_cast<std::uint8_t>(scaled.b), colour.a};
}

// Dark text on light tiles, white text on dark ones.
glm::u8vec4 TextColourOn(glm::u8vec4 background) {
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 150.f ? glm::u8vec4{20, 20, 20, 255} : kWhite;
}

// A stable, saturated colour for a name, so products without a colour still differ.
glm::u8vec4 ColourForName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    constexpr std::array<glm::u8vec4, 8> kPalette{{{200, 60, 60, 255},
                                                   {60, 140, 200, 255},
                                                   {70, 170, 90, 255},
                                                   {220, 160, 40, 255},
                                                   {150, 80, 190, 255},
                                                   {40, 170, 170, 255},
                                                   {230, 110, 50, 255},
                                                   {90, 100, 120, 255}}};
    return kPalette[hash % kPalette.size()];
}

RgbaImage Placeholder() {
    RgbaImage image(kTile, kTile);
    constexpr int kCell = 8;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            image.Set(x, y, magenta ? glm::u8vec4{255, 0, 255, 255} : kBlack);
        }
    }
    return image;
}

RgbaImage Panel(glm::u8vec4 colour) {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    painter.FillRoundedRect(0, 0, kTile, kTile, 12, Shade(colour, 0.6f));
    painter.FillRoundedRect(4, 4, kTile - 8, kTile - 8, 9, colour);
    return image;
}

RgbaImage Label(std::string_view text, glm::u8vec4 background) {
    const int scale = PixelFont::TextWidth(text, 3) <= kTile - 8 ? 3 : 2;
    const int width = std::max(kTile, PixelFont::TextWidth(text, scale) + 8);
    RgbaImage image(width, kTile, background);
    ImagePainter painter(image);
    painter.FillRect(0, 0, width, 3, Shade(background, 0.7f));
    painter.FillRect(0, kTile - 3, width, 3, Shade(background, 0.7f));
    painter.DrawTextCentred(text, width / 2, kTile / 2, scale, TextColourOn(background));
    return image;
}

// A line of text on a plate `width` wide, the letters as tall as the plate leaves room for and as
// the width allows: drawn at its quad's shape, a line of a display is not stretched to fit it.
RgbaImage Plate(int width, std::string_view text, glm::u8vec4 background) {
    constexpr int kBand = 3;
    constexpr int kMargin = 4;
    int scale = (kTile - 4 * kBand) / PixelFont::kGlyphHeight;
    while (scale > 1 && PixelFont::TextWidth(text, scale) > width - 2 * kMargin) {
        --scale;
    }
    RgbaImage image(width, kTile, background);
    ImagePainter painter(image);
    painter.FillRect(0, 0, width, kBand, Shade(background, 0.7f));
    painter.FillRect(0, kTile - kBand, width, kBand, Shade(background, 0.7f));
    painter.DrawTextCentred(text, width / 2, kTile / 2, scale, TextColourOn(background));
    return image;
}

RgbaImage CashIcon() {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    painter.FillRoundedRect(2, 14, 60, 36, 5, {30, 110, 50, 255});
    painter.FillRoundedRect(5, 17, 54, 30, 3, {90, 190, 100, 255});
    painter.FillCircle(32.f, 32.f, 12.f, {40, 130, 60, 255});
    painter.DrawTextCentred("$", 32, 32, 2, kWhite);
    return image;
}

RgbaImage DiamondIcon() {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    const std::array<glm::vec2, 5> outline{{{16, 8}, {48, 8}, {62, 24}, {32, 58}, {2, 24}}};
    const std::array<glm::vec2, 4> crown{{{16, 8}, {48, 8}, {62, 24}, {2, 24}}};
    const std::array<glm::vec2, 3> facet{{{22, 24}, {42, 24}, {32, 52}}};
    painter.FillPolygon(outline, {40, 150, 230, 255});
    painter.FillPolygon(crown, {120, 210, 250, 255});
    painter.FillPolygon(facet, {80, 180, 240, 255});
    return image;
}

RgbaImage EnergyIcon() {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    const std::array<glm::vec2, 7> bolt{{{38, 2}, {12, 36}, {29, 36}, {22, 62}, {52, 26}, {35, 26}, {46, 2}}};
    painter.FillPolygon(bolt, {250, 200, 30, 255});
    return image;
}

RgbaImage ExpIcon() {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    std::array<glm::vec2, 10> star{};
    for (std::size_t i = 0; i < star.size(); ++i) {
        const float angle = glm::radians(-90.f + 36.f * static_cast<float>(i));
        const float radius = i % 2 == 0 ? 31.f : 14.f;
        star[i] = glm::vec2(32.f + radius * std::cos(angle), 34.f + radius * std::sin(angle));
    }
    painter.FillPolygon(star, {90, 110, 230, 255});
    painter.DrawTextCentred("XP", 32, 36, 2, kWhite);
    return image;
}

RgbaImage BoxIcon() {
    RgbaImage image(kTile, kTile, kClear);
    ImagePainter painter(image);
    painter.FillRect(6, 10, 52, 48, {150, 100, 55, 255});
    painter.FillRect(6, 10, 52, 12, {185, 135, 80, 255});
    painter.FillRect(28, 10, 8, 48, {220, 195, 140, 255});
    return image;
}

// Splits "kind:rest" at the first colon.
bool SplitPrefix(std::string_view key, std::string_view prefix, std::string_view& rest) {
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) {
        return false;
    }
    rest = key.substr(prefix.size());
    return true;
}

// "TEXT" or "TEXT:RRGGBB"; the colour is optional but must parse when present.
bool SplitTextAndColour(std::string_view rest, std::string_view& text, std::optional<glm::u8vec4>& colour) {
    const std::size_t colon = rest.rfind(':');
    text = rest;
    if (colon != std::string_view::npos) {
        colour = TextureRegistry::ParseColour(rest.substr(colon + 1));
        if (!colour) {
            return false;
        }
        text = rest.substr(0, colon);
    }
    return !text.empty();
}

std::optional<RgbaImage> Generate(std::string_view key) {
    if (key == "white") {
        return RgbaImage(4, 4, kWhite);
    }
    if (key == "cash") {
        return CashIcon();
    }
    if (key == "diamond") {
        return DiamondIcon();
    }
    if (key == "energy") {
        return EnergyIcon();
    }
    if (key == "exp") {
        return ExpIcon();
    }
    if (key == "box") {
        return BoxIcon();
    }
    std::string_view rest;
    if (SplitPrefix(key, "solid:", rest)) {
        if (auto colour = TextureRegistry::ParseColour(rest)) {
            return RgbaImage(4, 4, *colour);
        }
        return std::nullopt;
    }
    if (SplitPrefix(key, "panel:", rest)) {
        if (auto colour = TextureRegistry::ParseColour(rest)) {
            return Panel(*colour);
        }
        return std::nullopt;
    }
    std::string_view text;
    std::optional<glm::u8vec4> colour;
    if (SplitPrefix(key, "label:", rest)) {
        if (!SplitTextAndColour(rest, text, colour)) {
            return std::nullopt;
        }
        return Label(text, colour.value_or(ColourForName(text)));
    }
    if (SplitPrefix(key, "plate:", rest)) {
        const std::size_t colon = rest.find(':');
        const std::string_view digits = rest.substr(0, colon);
        int width = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), width);
        if (colon == std::string_view::npos || parsed.ec != std::errc() ||
            parsed.ptr != digits.data() + digits.size() || width < 1 || width > kMaxPlateWidth ||
            !SplitTextAndColour(rest.substr(colon + 1), text, colour)) {
            return std::nullopt;
        }
        return Plate(width, text, colour.value_or(ColourForName(text)));
    }
    if (SplitPrefix(key, "initials:", rest)) {
        if (!SplitTextAndColour(rest, text, colour)) {
            return std::nullopt;
        }
        const std::string initials = TextureRegistry::Initials(text);
        if (initials.empty()) {
            return std::nullopt;
        }
        return Label(initials, colour.value_or(ColourForName(text)));
    }
    return std::nullopt;
}

}  // namespace

const TextureRegistry::Entry& TextureRegistry::GetEntry(std::string_view key) {
    if (auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    if (std::optional<RgbaImage> generated = Generate(key)) {
        return Store(std::string(key), std::move(*generated), false);
    }
    Log::Warning("TextureRegistry: no texture '" + std::string(key) + "'; showing the placeholder");
    return Store(std::string(key), Placeholder(), true);
}

void TextureRegistry::Register(std::string key, RgbaImage image) {
    Store(std::move(key), std::move(image), false);
}

TextureRegistry::Entry& TextureRegistry::Store(std::string key, RgbaImage image, bool placeholder) {
    Entry& entry = entries_[std::move(key)];
    entry.image = std::move(image);
    entry.revision = nextRevision_++;
    entry.placeholder = placeholder;
    return entry;
}

std::string TextureRegistry::Initials(std::string_view name) {
    std::string initials;
    bool atWordStart = true;
    for (char c : name) {
        const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letterOrDigit && atWordStart && initials.size() < 3) {
            initials.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
        atWordStart = !letterOrDigit;
    }
    return initials;
}

std::optional<glm::u8vec4> TextureRegistry::ParseColour(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    return ParseHexColor(hex);
}

std::string TextureRegistry::PlateKey(float aspect, std::string_view text, glm::u8vec4 colour) {
    const long width =
        std::clamp(std::lround(static_cast<float>(kTile) * aspect), 1L, static_cast<long>(kMaxPlateWidth));
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.r, colour.g, colour.b);
    // The key's text ends at its last colon, so colons in the text are kept.
    return "plate:" + std::to_string(width) + ":" + (text.empty() ? std::string(" ") : std::string(text)) +
           ":" + hex;
}

}  // namespace engine
