#include "engine/serial/JsonTextWriter.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/serial/Json.h"

namespace engine {

namespace {

template <class Integer>
void AppendInteger(std::string& text, Integer value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Printed as is by the tree's dump: no escape, no UTF-8 to check.
bool IsPlainAscii(std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7F || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

}  // namespace

void JsonTextWriter::Integer(std::int64_t value) {
    Separate();
    AppendInteger(text_, value);
    needsComma_ = true;
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    Separate();
    AppendInteger(text_, value);
    needsComma_ = true;
}

void JsonTextWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    Separate();
    // The library's own float printer (not std::to_chars, whose shortest form and exponent text
    // differ from it now and then), so the text matches a dumped tree's.
    char digits[64];
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end);
    needsComma_ = true;
}

void JsonTextWriter::Tree(const Json& value) {
    Separate();
    text_ += detail::Dump(value, -1);
    needsComma_ = true;
}

void JsonTextWriter::Escaped(std::string_view value) {
    if (IsPlainAscii(value)) {
        text_ += '"';
        text_ += value;
        text_ += '"';
        return;
    }
    // Escapes and broken UTF-8 the rare way, through the library, so they are printed as a tree's are.
    text_ += detail::Dump(Json(std::string(value)), -1);
}

}  // namespace engine
