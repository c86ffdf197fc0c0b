#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The enabled renderers of one kind, unordered, with constant-time removal: each item keeps its
// own slot (a `std::size_t renderSlot_` member, with this template a friend).
template <class T>
class RenderList {
public:
    void Add(T& item) {
        item.renderSlot_ = items_.size();
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const std::size_t slot = item.renderSlot_;
        if (slot >= items_.size() || items_[slot] != &item) {
            return;
        }
        items_[slot] = items_.back();
        items_[slot]->renderSlot_ = slot;
        items_.pop_back();
    }
    std::span<T* const> Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<T*> items_;
};

}  // namespace engine
