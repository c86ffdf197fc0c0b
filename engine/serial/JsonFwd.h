#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Ordered, so written text keeps the order members were declared in.
using Json = nlohmann::ordered_json;

// How a T becomes JSON and back: static Write(Json&, const T&) and Read(const Json&, T&). A null
// member means "keep what is there" and never reaches Read. Json.h defines it for the value types
// records use; a member of any other type does not compile until someone writes its codec.
template <class T>
struct JsonCodec;

}  // namespace engine
