#pragma once

#include <string>

namespace engine {

// The symbols numbers are written and read with. Nothing follows the process locale: code that
// shows or reads a number says which culture it means, and the invariant one is the default.
class Culture {
public:
    Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
            std::string negativeSign = "-");

    // "." for decimals, "," between thousands.
    static const Culture& Invariant();

    const std::string& Name() const { return name_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    const std::string& GroupSeparator() const { return groupSeparator_; }
    const std::string& NegativeSign() const { return negativeSign_; }

private:
    std::string name_;
    std::string decimalSeparator_;
    std::string groupSeparator_;
    std::string negativeSign_;
};

}  // namespace engine
