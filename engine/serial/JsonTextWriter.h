#pragma once

// Compact JSON text written straight from values, character for character as a dumped tree prints them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serial/JsonFwd.h"

namespace engine {

// Appends one JSON text as a tree's compact dump would print it (no spaces, the same number text and
// escapes, broken UTF-8 replaced), for writing a record without building its tree first. The caller
// keeps the order: a Key before each object member, Begin and End in pairs.
class JsonTextWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // An object member's name; its value comes next.
    void Key(std::string_view name) {
        Separate();
        Escaped(name);
        text_ += ':';
        needsComma_ = false;
    }

    void Null() { Literal("null"); }
    void Bool(bool value) { Literal(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // A value that is not finite is written as null, as a tree holding it prints.
    void Number(double value);
    void String(std::string_view value) {
        Separate();
        Escaped(value);
        needsComma_ = true;
    }
    // A value the writer has no form for, through its tree.
    void Tree(const Json& value);

    std::string Take() { return std::move(text_); }

private:
    void Separate() {
        if (needsComma_) {
            text_ += ',';
        }
    }
    void Open(char bracket) {
        Separate();
        text_ += bracket;
        needsComma_ = false;
    }
    void Close(char bracket) {
        text_ += bracket;
        needsComma_ = true;
    }
    void Literal(std::string_view literal) {
        Separate();
        text_ += literal;
        needsComma_ = true;
    }
    void Escaped(std::string_view value);

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace engine
