#pragma once

#include <vector>

#include "game/world/carton/IBlindBox.h"

// What the blind-box screen needs of a carried carton box: its save id and the blind boxes it
// still holds unopened.
class IBlindBoxCarton {
public:
    virtual ~IBlindBoxCarton() = default;

    // The id of the carton's pack record.
    virtual int JsonID() const = 0;
    // The unopened blind boxes in slot order; false, with the list empty, when there is none. The
    // pointers hold until the carton changes.
    virtual bool TryGetAllBlindBoxes(std::vector<IBlindBox*>& boxes) = 0;
};
