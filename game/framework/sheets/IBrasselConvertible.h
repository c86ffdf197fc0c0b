#pragma once

#include <any>
#include <string_view>
#include <typeindex>

namespace BrasselSheets::Extension {

// A converter of cell text into a type of its own, used before the built-in ones. IBrasselConvertible<>
// is the untyped side; IBrasselConvertible<T> implements it through Exchange.
template <class... T>
class IBrasselConvertible;

template <>
class IBrasselConvertible<> {
public:
    virtual ~IBrasselConvertible() = default;
    virtual std::type_index ConvertibleType() const = 0;
    virtual std::any Convert(std::string_view text) const = 0;
};

template <class T>
class IBrasselConvertible<T> : public IBrasselConvertible<> {
public:
    std::type_index ConvertibleType() const override { return typeid(T); }
    std::any Convert(std::string_view text) const override { return Exchange(text); }
    virtual T Exchange(std::string_view text) const = 0;
};

}  // namespace BrasselSheets::Extension
