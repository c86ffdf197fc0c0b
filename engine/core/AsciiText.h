#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// Character tests and comparisons on the ASCII range, whatever the process locale says.
class AsciiText {
public:
    static constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static constexpr char ToLower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    static constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return ToLower(x) == ToLower(y); });
    }
    static constexpr std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsWhiteSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && IsWhiteSpace(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }
};

}  // namespace engine
