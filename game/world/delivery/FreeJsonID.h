#pragma once

#include <vector>

#include "game/data/models/ModelsExtension.h"

// The id searches the id generators share: each answers an id that no model of the list holds.
class FreeJsonID {
public:
    FreeJsonID() = delete;

    // The first id above `after` that no model of the list holds.
    template <class T>
    static int After(const std::vector<T>& list, int after) {
        int id = after + 1;
        while (ModelsExtension::ContainsKey(list, id)) {
            ++id;
        }
        return id;
    }

    // The JsonID of the list's last model + 1, upward until free; from 0 for an empty list.
    template <class T>
    static int AfterLast(const std::vector<T>& list) {
        if (list.empty()) {
            return After(list, -1);
        }
        const auto& last = list.back();
        if constexpr (requires { last->JsonID(); }) {
            return After(list, last ? last->JsonID() : -1);
        } else {
            return After(list, last.JsonID());
        }
    }
};
