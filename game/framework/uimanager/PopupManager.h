#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/framework/uimanager/MonoSingleton.h"

namespace Vantor::UIManager::Runtime {

// The popup screens of one scene: those created or found so far, by registry key, and the stack of
// open ones, top last. Iterating it gives the objects of the stacked popups from the bottom up.
// A popup destroyed behind the manager's back counts as gone everywhere.
class PopupManager : public MonoSingleton<PopupManager> {
    using Entries = std::vector<engine::Ref<IPopup>>;

public:
    class ObjectIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = engine::GameObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = engine::GameObject*;

        ObjectIterator() = default;
        ObjectIterator(Entries::const_iterator at, Entries::const_iterator end) : at_(at), end_(end) {
            SkipDestroyed();
        }
        engine::GameObject* operator*() const { return &ComponentOf(*at_->Get()).GetGameObject(); }
        ObjectIterator& operator++() {
            ++at_;
            SkipDestroyed();
            return *this;
        }
        ObjectIterator operator++(int) {
            ObjectIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const ObjectIterator& a, const ObjectIterator& b) { return a.at_ == b.at_; }

    private:
        void SkipDestroyed() {
            while (at_ != end_ && !*at_) {
                ++at_;
            }
        }

        Entries::const_iterator at_;
        Entries::const_iterator end_;
    };

    // The manager of the loaded scene. Throws std::logic_error when there is none: nothing can be
    // shown without one.
    static PopupManager& Current();

    // Filled in place by the popup handles.
    std::map<std::string, engine::Ref<IPopup>> popups;

    void Push(IPopup& popup);
    // Takes out the uppermost occurrence; the others keep their order. Not on the stack: nothing.
    void Remove(IPopup& popup);
    bool TryPeek(IPopup*& popup);
    bool TryPop(IPopup*& popup);
    // Top first.
    std::vector<IPopup*> ToList() const;

    ObjectIterator begin() const { return {stack.begin(), stack.end()}; }
    ObjectIterator end() const { return {stack.end(), stack.end()}; }

    // Takes the slot, then stacks the popups under it whose own objects are active (the first found
    // at the bottom) and registers those that carry an ILocationGenerated. Two with one registry key
    // throw std::invalid_argument.
    void Awake() override;
    // Layers the popups that are open from the start.
    void Start() override;

private:
    void DropDestroyedTop();

    Entries stack;
};

}  // namespace Vantor::UIManager::Runtime
