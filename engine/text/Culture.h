#pragma once

#include <optional>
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
    // The culture of numbers shown to the player: the invariant one until the game sets the
    // device's. Stored data and sheet cells keep to the invariant culture whatever this is.
    static const Culture& Display();
    static void SetDisplay(const Culture& culture);
    // The numeric conventions of a system locale by name ("de_DE.UTF-8"); nullopt when the system
    // has no such locale. "C" and "POSIX" (no digit grouping) answer the invariant culture.
    static std::optional<Culture> FromSystemLocale(const std::string& name);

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
