#include "game/framework/core/ObjectNames.h"

#include <cctype>

namespace Vantor::Core::Runtime {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Each step replaces its matches left to right, a match never overlapping the one before, as a
// regular-expression replace does.
std::string WithoutMemberPrefix(std::string_view name) {  // "^m_+?" -> ""
    return std::string(name.starts_with("m_") ? name.substr(2) : name);
}

std::string UnderscoresAsBlanks(const std::string& name) {  // "_+" -> " "
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '_') {
            out += name[i];
        } else if (i == 0 || name[i - 1] != '_') {
            out += ' ';
        }
    }
    return out;
}

std::string SplitLowerThenUpper(const std::string& name) {  // "([a-z])([A-Z0-9])" -> "$1 $2"
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        if (i + 1 < name.size() && IsLower(name[i]) && (IsUpper(name[i + 1]) || IsDigit(name[i + 1]))) {
            out += ' ';
            out += name[++i];
        }
    }
    return out;
}

std::string SplitAcronymEnd(const std::string& name) {  // "([A-Z])([A-Z][a-z])" -> "$1 $2"
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        if (i + 2 < name.size() && IsUpper(name[i]) && IsUpper(name[i + 1]) && IsLower(name[i + 2])) {
            out += ' ';
            out += name[++i];
            out += name[++i];
        }
    }
    return out;
}

}  // namespace

std::string ObjectNames::Pretty(std::string_view input) {
    // A property's generated storage field is named after the property.
    constexpr std::string_view kBackingSuffix = ">k__BackingField";
    if (input.size() > kBackingSuffix.size() + 1 && input.front() == '<' && input.ends_with(kBackingSuffix)) {
        input = input.substr(1, input.size() - kBackingSuffix.size() - 1);
    }
    std::string name = SplitAcronymEnd(SplitLowerThenUpper(UnderscoresAsBlanks(WithoutMemberPrefix(input))));

    // Title case: each word's first letter up, the rest down.
    bool wordStart = true;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte)) {
            c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
            wordStart = false;
        } else {
            wordStart = !IsDigit(c);
        }
    }
    return name;
}

}  // namespace Vantor::Core::Runtime
