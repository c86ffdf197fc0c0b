#pragma once

// Furniture the player can carry and put down on the floor grid.

#include <glm/glm.hpp>

class IMovableObject {
public:
    virtual ~IMovableObject() = default;

    // Ends a carry where the object stands now. Precondition: CanPlace().
    virtual void OnPlace() = 0;
    // False while the object overlaps something.
    virtual bool CanPlace() const = 0;
    // The footprint in grid cells, x by z.
    virtual glm::vec2 Size() const = 0;
};
