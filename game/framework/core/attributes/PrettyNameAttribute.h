#pragma once

namespace Vantor::Core::Runtime::Attributes {

// Inspector marker: the field is labelled with ObjectNames::Pretty. It changes nothing in the game.
struct PrettyNameAttribute {};

}  // namespace Vantor::Core::Runtime::Attributes
