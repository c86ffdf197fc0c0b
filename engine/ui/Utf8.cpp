#include "engine/ui/Utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view text, std::size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 1;
    char32_t code = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
        code = lead & 0x0F;
    } else if (lead >= 0xC2) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++offset;
        return kReplacement;
    }
    if (length == 1 && lead >= 0x80) {
        ++offset;
        return kReplacement;
    }
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    offset += length;
    return code;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        Next(text, offset);
    }
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t maxCodePoints) {
    std::size_t offset = 0;
    for (std::size_t count = 0; count < maxCodePoints && offset < text.size(); ++count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

void PopBack(std::string& text) {
    if (text.empty()) {
        return;
    }
    std::size_t cut = text.size() - 1;
    // Step back over continuation bytes, at most three of them.
    while (cut > 0 && text.size() - cut < 4 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    text.erase(cut);
}

}  // namespace engine::utf8
