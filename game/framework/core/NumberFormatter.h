#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Culture.h"
#include "game/framework/core/Formatter.h"

namespace Vantor::Core::Runtime {

// Whole numbers as bare digits: "##" (no separators, a minus for negatives, and 0 as an empty text).
class NumberFormatter : public Formatter<std::string, std::int64_t> {
public:
    explicit NumberFormatter(const engine::Culture& culture = engine::Culture::Display())
        : culture_(culture) {}

    // The format; "template" in the data, renamed because it is a C++ keyword.
    const std::string template_ = "##";

    std::string Format(const std::int64_t& value) const override;
    // Throws std::invalid_argument for text that is not a whole number in the culture.
    std::int64_t Parse(const std::string& value) const override;

    // The whole-number parse both number formatters share.
    static std::int64_t ParseWholeNumber(const std::string& text, const engine::Culture& culture);

private:
    engine::Culture culture_;
};

}  // namespace Vantor::Core::Runtime
