#pragma once

namespace Vantor::Dravo::Runtime {

// Makes a TObject, from nothing (ICreator<TObject>) or from one parameter (ICreator<TObject, TParam>).
template <class TObject, class... TParam>
class ICreator {
    static_assert(sizeof...(TParam) <= 1, "a creator takes at most one parameter");

public:
    virtual ~ICreator() = default;
    virtual TObject Create(TParam... param) = 0;
};

}  // namespace Vantor::Dravo::Runtime
