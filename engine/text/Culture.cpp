#include "engine/text/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

Culture::Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
                 std::string negativeSign)
    : name_(std::move(name)),
      decimalSeparator_(std::move(decimalSeparator)),
      groupSeparator_(std::move(groupSeparator)),
      negativeSign_(std::move(negativeSign)) {
    if (decimalSeparator_.empty() || negativeSign_.empty() || decimalSeparator_ == groupSeparator_) {
        throw std::invalid_argument("Culture '" + name_ + "': separators must be set and differ");
    }
}

const Culture& Culture::Invariant() {
    static const Culture invariant("", ".", ",");
    return invariant;
}

namespace {

Culture& DisplayCulture() {
    static Culture display = Culture::Invariant();
    return display;
}

}  // namespace

const Culture& Culture::Display() {
    return DisplayCulture();
}

void Culture::SetDisplay(const Culture& culture) {
    DisplayCulture() = culture;
}

std::optional<Culture> Culture::FromSystemLocale(const std::string& name) {
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        return Invariant();
    }
    const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> locale(
        newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0)), &freelocale);
    if (!locale) {
        return std::nullopt;
    }
    const std::string decimal = nl_langinfo_l(RADIXCHAR, locale.get());
    const std::string group = nl_langinfo_l(THOUSEP, locale.get());
    if (decimal.empty() || decimal == group) {
        return std::nullopt;
    }
    return Culture(name, decimal, group);
}

}  // namespace engine
