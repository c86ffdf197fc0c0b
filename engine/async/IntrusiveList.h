#pragma once

#include <cstddef>

namespace engine::detail {

// A link that lives inside the object it lists (an awaiter in a coroutine frame), so queuing
// allocates nothing and the object leaves its list by itself when it is destroyed.
class IntrusiveNode {
public:
    IntrusiveNode() = default;
    // A moved node starts unlinked: only items not (yet) listed are moved, e.g. an awaiter
    // passed to a routine before it is awaited.
    IntrusiveNode(IntrusiveNode&&) noexcept {}
    IntrusiveNode(const IntrusiveNode&) = delete;
    IntrusiveNode& operator=(const IntrusiveNode&) = delete;
    ~IntrusiveNode() { Unlink(); }

    bool Linked() const { return next_ != nullptr; }
    void Unlink() {
        if (next_) {
            prev_->next_ = next_;
            next_->prev_ = prev_;
            prev_ = next_ = nullptr;
        }
    }

private:
    template <class T>
    friend class IntrusiveList;
    IntrusiveNode* prev_ = nullptr;
    IntrusiveNode* next_ = nullptr;
};

// A circular list of T (derived from IntrusiveNode) around a sentinel; it owns none of them.
template <class T>
class IntrusiveList {
public:
    IntrusiveList() { head_.prev_ = head_.next_ = &head_; }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList() {
        while (!Empty()) {
            head_.next_->Unlink();
        }
        head_.prev_ = head_.next_ = nullptr;
    }

    bool Empty() const { return head_.next_ == &head_; }

    void PushBack(T& item) {
        IntrusiveNode& node = item;
        node.Unlink();
        node.prev_ = head_.prev_;
        node.next_ = &head_;
        head_.prev_->next_ = &node;
        head_.prev_ = &node;
    }

    T* Front() const { return Empty() ? nullptr : static_cast<T*>(head_.next_); }

    // Unlinks and returns the first item, or nullptr.
    T* PopFront() {
        T* item = Front();
        if (item) {
            static_cast<IntrusiveNode*>(item)->Unlink();
        }
        return item;
    }

    // Moves every item of `other` to the end of this list, in order.
    void TakeAll(IntrusiveList& other) {
        if (other.Empty()) {
            return;
        }
        IntrusiveNode* first = other.head_.next_;
        IntrusiveNode* last = other.head_.prev_;
        other.head_.prev_ = other.head_.next_ = &other.head_;
        first->prev_ = head_.prev_;
        last->next_ = &head_;
        head_.prev_->next_ = first;
        head_.prev_ = last;
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const IntrusiveNode* node = head_.next_; node != &head_; node = node->next_) {
            ++count;
        }
        return count;
    }

private:
    IntrusiveNode head_;
};

}  // namespace engine::detail
