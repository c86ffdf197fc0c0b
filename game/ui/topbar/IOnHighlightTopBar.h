#pragma once

#include <string>

#include "game/framework/messages/Message.h"
#include "game/ui/topbar/HighlightType.h"

// The callback of the string key "HighlightTopBar": a screen drawn over the top bar asks for the
// bar's look while it is open and gives it back under the same source key when it closes.
class IOnHighlightTopBar : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string Highlight = "HighlightTopBar";

    // sourceKey: the screen's full class name; currentCanvasOrder: the top of its layer range.
    virtual void OnHighlight(const std::string& sourceKey, HighlightType type, int currentCanvasOrder) = 0;
    virtual void OnReset(const std::string& sourceKey) = 0;

    // Tell every subscriber, synchronously.
    static void PublishHighlight(const std::string& sourceKey, HighlightType type, int currentCanvasOrder) {
        Fennick::Soft::Message::Use<std::string>().Event(Highlight).Execute<IOnHighlightTopBar>(
            [&](IOnHighlightTopBar& subscriber) {
                subscriber.OnHighlight(sourceKey, type, currentCanvasOrder);
            });
    }
    static void PublishReset(const std::string& sourceKey) {
        Fennick::Soft::Message::Use<std::string>().Event(Highlight).Execute<IOnHighlightTopBar>(
            [&](IOnHighlightTopBar& subscriber) { subscriber.OnReset(sourceKey); });
    }
};
