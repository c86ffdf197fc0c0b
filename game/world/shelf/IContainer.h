#pragma once

// Something made of a counted number of parts (a shelf of levels, a level of slots).

class IContainer {
public:
    virtual ~IContainer() = default;

    virtual int Count() const = 0;
};
