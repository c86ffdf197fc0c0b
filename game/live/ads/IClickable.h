#pragma once

// One action of an ad test panel row: the ad kind whose keys the row lists, and showing a unit.

#include <string>

class IClickable {
public:
    virtual ~IClickable() = default;
    // The key prefix of the ad kind: the row lists every table key that begins with it.
    virtual std::string Name() const = 0;
    // Precondition: a unit of the kind is registered under key; otherwise the registry's
    // std::out_of_range propagates.
    virtual void Click(const std::string& key) = 0;
};
