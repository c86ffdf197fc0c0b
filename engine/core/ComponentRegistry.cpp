#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A throwing hook is logged and the frame goes on, as one broken component must not stop the game.
template <class Call>
void Guarded(Component& component, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(hook) + " of '" + component.Name() + "' failed: " + error.what());
    }
}

}  // namespace

void ComponentRegistry::PhaseList::Remove(const Entry& entry) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), entry);
    if (it != entries_.end() && it->component == entry.component) {
        it->component = nullptr;
        ++removed_;
    } else {
        auto added = std::find_if(added_.begin(), added_.end(),
                                  [&](const Entry& e) { return e.component == entry.component; });
        if (added != added_.end()) {
            added_.erase(added);
        }
    }
    if (running_ == 0) {
        Settle();
    }
}

void ComponentRegistry::PhaseList::Settle() {
    if (removed_ > 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        removed_ = 0;
    }
    if (!added_.empty()) {
        std::sort(added_.begin(), added_.end());
        const auto middle = entries_.size();
        entries_.insert(entries_.end(), added_.begin(), added_.end());
        std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(middle),
                           entries_.end());
        added_.clear();
    }
}

template <class Call>
void ComponentRegistry::PhaseList::Run(Call&& call) {
    if (running_ == 0) {
        Settle();
    }
    ++running_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = entries_[i].component) {
            call(*component);
        }
    }
    --running_;
    if (running_ == 0) {
        Settle();
    }
}

void ComponentRegistry::Register(Component* component) {
    const Entry entry{component->ExecutionOrder(), component->creationStamp_, component};
    enabled_.Add(entry);
    if (component->hooks_ & kHookUpdate)
        updates_.Add(entry);
    if (component->hooks_ & kHookFixedUpdate)
        fixedUpdates_.Add(entry);
    if (component->hooks_ & kHookLateUpdate)
        lateUpdates_.Add(entry);
    if (!component->started_) {
        pendingStarts_.push_back(entry);
    }
}

void ComponentRegistry::Unregister(Component* component) {
    const Entry entry{component->ExecutionOrder(), component->creationStamp_, component};
    enabled_.Remove(entry);
    if (component->hooks_ & kHookUpdate)
        updates_.Remove(entry);
    if (component->hooks_ & kHookFixedUpdate)
        fixedUpdates_.Remove(entry);
    if (component->hooks_ & kHookLateUpdate)
        lateUpdates_.Remove(entry);
    std::erase_if(pendingStarts_, [&](const Entry& e) { return e.component == component; });
    if (runningStarts_) {
        for (auto& pending : *runningStarts_) {
            if (pending.component == component) {
                pending.component = nullptr;
            }
        }
    }
}

void ComponentRegistry::RunStarts() {
    // Components enabled by a Start get theirs in the same pass, before any Update.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end());
        runningStarts_ = &batch;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // A Start may disable or destroy a later one of the batch, which clears its entry.
            Component* component = batch[i].component;
            if (component && !component->started_ && component->enabledState_) {
                component->started_ = true;
                Guarded(*component, "Start", [&] { component->Start(); });
            }
        }
        runningStarts_ = nullptr;
    }
}

void ComponentRegistry::RunFixedUpdates() {
    fixedUpdates_.Run([](Component& c) {
        if (c.started_)
            Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
    });
}

void ComponentRegistry::RunUpdates() {
    updates_.Run([](Component& c) {
        if (c.started_)
            Guarded(c, "Update", [&] { c.Update(); });
    });
}

void ComponentRegistry::RunLateUpdates() {
    lateUpdates_.Run([](Component& c) {
        if (c.started_)
            Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void ComponentRegistry::ForEachEnabled(const std::function<void(Component&)>& call) {
    enabled_.Run(call);
}

}  // namespace engine
