#include "game/framework/core/NumberFormatter.h"

#include <stdexcept>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParser.h"

namespace Vantor::Core::Runtime {

std::string NumberFormatter::Format(const std::int64_t& value) const {
    return engine::NumberFormat::Format(value, template_, culture_);
}

std::int64_t NumberFormatter::Parse(const std::string& value) const {
    return ParseWholeNumber(value, culture_);
}

std::int64_t NumberFormatter::ParseWholeNumber(const std::string& text, const engine::Culture& culture) {
    std::int64_t value = 0;
    if (!engine::NumberParser::TryParse(text, value, culture)) {
        throw std::invalid_argument("'" + text + "' is not a whole number");
    }
    return value;
}

}  // namespace Vantor::Core::Runtime
