#pragma once

// A full-screen interstitial that runs a callback once it is over or cannot show.

#include <functional>

class IInters {
public:
    virtual ~IInters() = default;
    virtual void Show(std::function<void()> callback, bool load_new_ads) = 0;
    virtual bool Available() = 0;
};
