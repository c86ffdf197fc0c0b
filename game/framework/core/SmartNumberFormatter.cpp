#include "game/framework/core/SmartNumberFormatter.h"

#include "engine/text/NumberFormat.h"
#include "game/framework/core/NumberFormatter.h"

namespace Vantor::Core::Runtime {

std::string SmartNumberFormatter::Format(const std::int64_t& value) const {
    using engine::NumberFormat;
    if (value <= 999) {
        return NumberFormat::Format(value, template_, culture_);
    }
    if (value <= 999'999) {
        return NumberFormat::Format(static_cast<double>(value) / 1'000, "N1", culture_) + "K";
    }
    if (value <= 999'999'999) {
        return NumberFormat::Format(static_cast<double>(value) / 1'000'000, "N1", culture_) + "M";
    }
    return NumberFormat::Format(static_cast<double>(value) / 1'000'000'000, "N1", culture_) + "B";
}

std::int64_t SmartNumberFormatter::Parse(const std::string& value) const {
    return NumberFormatter::ParseWholeNumber(value, culture_);
}

}  // namespace Vantor::Core::Runtime
