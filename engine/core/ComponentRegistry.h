#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;

// The enabled components of each per-frame hook, kept in execution order (then creation order).
// Lists may change while they run: additions wait for the next pass, removals are skipped.
class ComponentRegistry {
public:
    void Register(Component* component);
    void Unregister(Component* component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // Every enabled component, in execution order.
    void ForEachEnabled(const std::function<void(Component&)>& call);

    std::size_t EnabledCount() const { return enabled_.Size(); }

    // Rising with every call: orders components (and canvases) of equal rank by creation.
    std::uint64_t NextCreationStamp() { return nextCreationStamp_++; }

private:
    struct Entry {
        int order;
        std::uint64_t creationStamp;
        Component* component;
        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : creationStamp < other.creationStamp;
        }
    };

    class PhaseList {
    public:
        void Add(const Entry& entry) { added_.push_back(entry); }
        void Remove(const Entry& entry);
        template <class Call>
        void Run(Call&& call);
        std::size_t Size() const { return entries_.size() + added_.size() - removed_; }

    private:
        void Settle();
        std::vector<Entry> entries_;
        std::vector<Entry> added_;
        std::size_t removed_ = 0;
        int running_ = 0;
    };

    PhaseList enabled_;
    PhaseList updates_;
    PhaseList fixedUpdates_;
    PhaseList lateUpdates_;
    std::vector<Entry> pendingStarts_;
    std::vector<Entry>* runningStarts_ = nullptr;
    std::uint64_t nextCreationStamp_ = 1;
};

}  // namespace engine
