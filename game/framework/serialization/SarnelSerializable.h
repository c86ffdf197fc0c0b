#pragma once

namespace Sarnel::Serialization {

// Marks a class for the editor's serialization tooling; it changes nothing at run time.
struct SarnelSerializable {};

}  // namespace Sarnel::Serialization
