#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Culture.h"
#include "game/framework/core/Formatter.h"

namespace Vantor::Core::Runtime {

// Whole numbers shortened for display: up to 999 as they are ("N0"), then thousands, millions and
// billions with one decimal and the suffix K, M or B (1500 is "1.5K"; 999999 is "1,000.0K", the
// rounding carrying over without a change of suffix). Negative values never get a suffix.
class SmartNumberFormatter : public Formatter<std::string, std::int64_t> {
public:
    explicit SmartNumberFormatter(const engine::Culture& culture = engine::Culture::Display())
        : culture_(culture) {}

    // The format of values up to 999; "template" in the data, renamed because it is a C++ keyword.
    const std::string template_ = "N0";

    std::string Format(const std::int64_t& value) const override;
    // A whole number only: a text with a suffix throws std::invalid_argument like any other.
    std::int64_t Parse(const std::string& value) const override;

private:
    engine::Culture culture_;
};

}  // namespace Vantor::Core::Runtime
