#pragma once

namespace Sarnel::Serialization {

// Marks a field for the editor's serialization tooling; it changes nothing at run time.
struct SarnelSerializeField {};

}  // namespace Sarnel::Serialization
