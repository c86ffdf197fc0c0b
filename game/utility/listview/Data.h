#pragma once

#include <string>

// Base of every item info shown in a list view; list views pick an item's cell template by the
// short name of its class.
class Data {
public:
    // The id a screen gives a placeholder announcing goods or licences still to come.
    static constexpr int ComingSoonID = -1;

    virtual ~Data() = default;

    // The short name (without namespace) of the item's runtime class.
    virtual std::string TypeData() const;
};
