#include "engine/text/Culture.h"

#include <stdexcept>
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

}  // namespace engine
