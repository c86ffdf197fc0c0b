#pragma once

// A banner that can be shown or hidden and tells listeners whether it is visible now.

#include <functional>

class IBanner {
public:
    using Listener = std::function<void(bool)>;
    // A listener's identity, so the one hooked can be unhooked.
    using ListenerId = int;

    virtual ~IBanner() = default;
    // The listener is called at once, then whenever the banner reports its visibility.
    virtual ListenerId RegisterEvent(Listener on_update) = 0;
    virtual void UnRegisterEvent(ListenerId id) = 0;
    virtual void Active(bool active) = 0;
};
