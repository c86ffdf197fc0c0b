/*
 * Shows the interstitial registered under a key and logs a line from its completion callback.
 */
#include "game/live/ads/InterstitialClickable.h"

#include "engine/core/Log.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/IInters.h"

void InterstitialClickable::Click(const std::string& key) {
    ShowAndLog(key, "inter show: ");
}

void InterstitialClickable::ShowAndLog(const std::string& key, const std::string& prefix) {
    // The line is built now and owned by the callback, which may run after key and prefix are
    // gone.
    Ads<IInters>::Get(key).Show([line = prefix + key] { engine::Log::Info(line); }, true);
}
