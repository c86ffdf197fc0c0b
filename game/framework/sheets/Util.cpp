#include "game/framework/sheets/Util.h"

#include "engine/async/TaskCompletionSource.h"

namespace BrasselSheets::Extension {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `offset`, moving past it; a malformed sequence reads as one U+FFFD byte.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        point = lead & 0x07;
    } else {
        return kReplacement;
    }
    if (offset + static_cast<std::size_t>(length) > text.size()) {
        return kReplacement;
    }
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        return kReplacement;
    }
    offset += static_cast<std::size_t>(length);
    return point;
}

}  // namespace

std::u16string Util::Utf16Units(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t point = NextCodePoint(text, offset);
        if (point > 0xFFFF) {
            const char32_t value = point - 0x10000;
            units += static_cast<char16_t>(0xD800 + (value >> 10));
            units += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        } else {
            units += static_cast<char16_t>(point);
        }
    }
    return units;
}

std::uint32_t Util::FNVHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char16_t unit : Utf16Units(text)) {
        hash ^= unit;
        hash *= 16777619u;
    }
    return hash;
}

engine::Task<void> Util::GetAwaiter(engine::AsyncOperation& operation) {
    engine::TaskCompletionSource<void> completion;
    operation.OnCompleted([completion]() mutable { completion.TrySetResult(); });
    return completion.GetTask();
}

}  // namespace BrasselSheets::Extension
