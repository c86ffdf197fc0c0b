#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/RgbaImage.h"

namespace engine {

// Textures and sprites by key, as CPU images; the renderer uploads them when first drawn.
// Besides registered images it generates these keys on first use:
//   "white"                        plain white (what untextured materials sample)
//   "solid:RRGGBB[AA]"             a flat colour
//   "panel:RRGGBB[AA]"             a rounded panel with a darker border on a clear background
//   "label:TEXT[:RRGGBB]"          TEXT in block letters on a coloured tile
//   "plate:W:TEXT[:RRGGBB]"        TEXT on a plate W pixels wide (1 to 4096), its letters as
//                                  tall as the plate allows
//   "initials:NAME[:RRGGBB]"       the initials of NAME's words (a product label); the tile
//                                  colour, when not given, is derived from NAME
//   "cash", "diamond", "energy", "exp", "box"   icons
// Any other key gets a magenta and black checker (logged once), so a missing texture shows on
// screen instead of failing.
class TextureRegistry {
public:
    static constexpr int kTileSize = 64;

    struct Entry {
        RgbaImage image;
        // Changes whenever the key's image is replaced, so GPU copies know to re-upload.
        std::uint64_t revision = 0;
        bool placeholder = false;
    };

    const RgbaImage& Get(std::string_view key) { return GetEntry(key).image; }
    // The reference stays valid until the registry goes; Register may change its contents.
    const Entry& GetEntry(std::string_view key);
    void Register(std::string key, RgbaImage image);
    bool IsPlaceholder(std::string_view key) { return GetEntry(key).placeholder; }

    // Upper-case first letters of up to three words: "cola zero" -> "CZ".
    static std::string Initials(std::string_view name);
    // "RRGGBB" or "RRGGBBAA", with or without '#'.
    static std::optional<glm::u8vec4> ParseColour(std::string_view hex);
    // The "plate:" key of TEXT for a quad `aspect` times as wide as tall, so the text is not
    // stretched across it; an empty text gets a blank plate.
    static std::string PlateKey(float aspect, std::string_view text, glm::u8vec4 colour);

private:
    Entry& Store(std::string key, RgbaImage image, bool placeholder);

    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t nextRevision_ = 1;
};

}  // namespace engine
