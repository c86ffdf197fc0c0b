#include "game/framework/uimanager/Names.h"

namespace Vantor::UIManager::Runtime {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string Names::Pretty(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    for (const char c : name) {
        if (IsAsciiLetterOrDigit(c)) {
            result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!result.empty() && result.back() != '_') {
            result += '_';
        }
    }
    if (!result.empty() && result.back() == '_') {
        result.pop_back();
    }
    return result;
}

}  // namespace Vantor::UIManager::Runtime
