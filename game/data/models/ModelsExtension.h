#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/models/IModel.h"

namespace models_detail {
template <class T>
inline constexpr bool kHeldByPointer = false;
template <class T>
inline constexpr bool kHeldByPointer<std::unique_ptr<T>> = true;
}  // namespace models_detail

// Operations by JsonID on a list of saved models, held by value or, in a list of several model kinds,
// by pointer (an empty pointer matches no id). Each scans from the start of the list; none saves.
class ModelsExtension {
public:
    ModelsExtension() = delete;

    // Appends value under jsonID; when the id is taken, logs an error and changes nothing, not even
    // value's id. Answers whether it was added.
    template <class T>
    static bool Add(std::vector<T>& list, int jsonID, std::type_identity_t<T> value) {
        if (ContainsKey(list, jsonID)) {
            engine::Log::Error("Data has exist in the old collection");
            return false;
        }
        Model(value)->SetJsonID(jsonID);
        list.push_back(std::move(value));
        return true;
    }

    template <class T>
    static bool ContainsKey(const std::vector<T>& list, int jsonID) {
        return Find(list, jsonID) != list.end();
    }

    // Removes the first element with jsonID; answers whether there was one.
    template <class T>
    static bool Remove(std::vector<T>& list, int jsonID) {
        const auto found = Find(list, jsonID);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }

    // Removes the last element with jsonID, scanning from the end; answers whether there was one.
    template <class T>
    static bool RemoveLast(std::vector<T>& list, int jsonID) {
        const auto last = std::find_if(list.rbegin(), list.rend(), HasID{jsonID});
        if (last == list.rend()) {
            return false;
        }
        list.erase(std::next(last).base());
        return true;
    }

    // The first element with jsonID and true; nullptr and false when there is none.
    template <class T, class M>
    static bool TryGetValue(std::vector<T>& list, int jsonID, M*& value) {
        const auto found = Find(list, jsonID);
        value = found == list.end() ? nullptr : Model(*found);
        return value != nullptr;
    }

private:
    template <class T>
    static auto* Model(T& element) {
        if constexpr (models_detail::kHeldByPointer<std::remove_const_t<T>>) {
            return element.get();
        } else {
            return &element;
        }
    }

    struct HasID {
        int jsonID;
        template <class T>
        bool operator()(const T& element) const {
            const IModel* model = Model(element);
            return model && model->JsonID() == jsonID;
        }
    };

    template <class List>
    static auto Find(List& list, int jsonID) {
        return std::find_if(list.begin(), list.end(), HasID{jsonID});
    }
};
