#pragma once

#include <string>
#include <typeindex>

// A decoration shop entry as the store's renderers see it: the row type it belongs to and its
// icon (a sprite key). The banner and LED entries carry their atlas offset too.
struct DecorItemInfo {
    std::type_index type = typeid(void);
    std::string icon;

    virtual ~DecorItemInfo() = default;
};

struct DecorItemInfoWithOffSet : DecorItemInfo {
    float offSetX = 0.f;
    float offSetY = 0.f;
};
