#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

class ListExtension {
public:
    ListExtension() = delete;

    // A uniformly drawn element; T's default (0, none) for a missing or empty list.
    template <class T>
    static T GetRandom(const std::vector<T>* list) {
        if (!list || list->empty()) {
            return T{};
        }
        return (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    }
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        return GetRandom(&list);
    }
};
