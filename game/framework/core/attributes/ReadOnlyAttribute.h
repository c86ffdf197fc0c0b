#pragma once

namespace Vantor::Core::Runtime::Attributes {

// Inspector marker: the field is shown but not editable. It changes nothing in the game.
struct ReadOnlyAttribute {};

}  // namespace Vantor::Core::Runtime::Attributes
