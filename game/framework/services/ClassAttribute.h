#pragma once

namespace Vantor::Dravo::Runtime {

// How a class carries an attribute in C++: a specialization of ClassAttribute<TAttribute, Class> with
//   static inline const TAttribute value{...};
// It belongs to that exact class; classes derived from it do not carry it.
template <class TAttribute, class Class>
struct ClassAttribute {};

}  // namespace Vantor::Dravo::Runtime
