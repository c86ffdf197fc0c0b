#pragma once

struct ItemData;

// A blind box lying in a carton's slot: a goods item whose content is drawn when it is opened.
class IBlindBox {
public:
    virtual ~IBlindBox() = default;

    // The item row of the blind box, or of its product once revealed; none when the row is missing.
    virtual const ::ItemData* ItemData() const = 0;
    // Puts the product whose item id is the blind box's id + additional into the blind box's slot
    // and marks the blind box revealed.
    virtual void Reveal(int additional) = 0;
};
