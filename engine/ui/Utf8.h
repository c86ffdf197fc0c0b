#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Small UTF-8 helpers for text entry and layout. Malformed bytes decode as U+FFFD, one byte each.

// Decodes the code point starting at `offset` and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
std::size_t CountCodePoints(std::string_view text);
// The longest prefix of whole code points that holds at most `maxCodePoints`.
std::string_view Prefix(std::string_view text, std::size_t maxCodePoints);
// Removes the last code point, if any.
void PopBack(std::string& text);

}  // namespace engine::utf8
