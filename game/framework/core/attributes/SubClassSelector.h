#pragma once

namespace Vantor::Core::Runtime::Attributes {

// Inspector marker: the field's concrete type is picked from TypeCache::SubClassTypes. It changes
// nothing in the game.
struct SubClassSelector {};

}  // namespace Vantor::Core::Runtime::Attributes
