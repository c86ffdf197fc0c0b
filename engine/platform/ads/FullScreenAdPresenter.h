#pragma once

// Puts a shown full-screen ad on screen and reports how the viewer left it.

#include <functional>
#include <memory>

namespace engine {

enum class FullScreenAdKind { Interstitial, Rewarded, AppOpen };

// One showing of a full-screen ad, handed to the presenter.
class AdPresentation {
public:
    AdPresentation(FullScreenAdKind kind, double seconds, std::function<void(bool)> finish)
        : kind_(kind), seconds_(seconds), finish_(std::move(finish)) {}

    FullScreenAdKind Kind() const { return kind_; }
    // How long the ad runs to its end.
    double Seconds() const { return seconds_; }
    bool Closed() const { return closed_; }
    // The viewer leaves the ad; watchedToEnd tells whether it ran to its end. Later calls do nothing.
    void Close(bool watchedToEnd) {
        if (closed_) {
            return;
        }
        closed_ = true;
        if (finish_) {
            auto finish = std::move(finish_);
            finish(watchedToEnd);
        }
    }

private:
    FullScreenAdKind kind_;
    double seconds_;
    std::function<void(bool)> finish_;
    bool closed_ = false;
};

// Precondition for Present: the presentation is open; the presenter closes it exactly once, now
// or later on the main thread.
class FullScreenAdPresenter {
public:
    virtual ~FullScreenAdPresenter() = default;
    virtual void Present(std::shared_ptr<AdPresentation> presentation) = 0;
};

}  // namespace engine
