#pragma once

#include <any>

namespace Sarnel::Serialization {

// A node that carries one value of any type. Nothing implements it.
class INodeSerializable {
public:
    virtual ~INodeSerializable() = default;
    virtual std::any Value() const = 0;
    virtual void SetValue(std::any value) = 0;
};

}  // namespace Sarnel::Serialization
