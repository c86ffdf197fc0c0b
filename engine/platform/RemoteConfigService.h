#pragma once

// The phone's remote-configuration service, served from a local file of values.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"

namespace engine {

enum class FetchStatus { NoFetchYet, Success, Failure };

using RemoteValues = std::map<std::string, std::int64_t, std::less<>>;

// The "server" holds the values of the local file. A fetch takes fetchSeconds of real time on the
// engine's clock and then succeeds or fails by setting; fetched values count only once activated.
// A key without an active value reads as its default, and as 0 without one. The update listeners
// are called on a worker thread of the service, as the phone's service calls them; each call has
// ended when PublishUpdate returns. Everything else is for the main thread.
class RemoteConfigService {
public:
    RemoteConfigService() = default;
    ~RemoteConfigService() { alive_.Cancel(); }
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The file's form: one JSON object of whole numbers. Other values are left out with a warning;
    // text that is not such an object gives an error and no values.
    static RemoteValues ReadServerValues(std::string_view text);

    void SetServerValues(RemoteValues values) { server_ = std::move(values); }
    void SetFetchSucceeds(bool succeeds) { fetchSucceeds_ = succeeds; }
    void SetFetchSeconds(double seconds) { fetchSeconds_ = seconds; }

    // Ends in the next frame.
    Task<void> SetDefaultsAsync(RemoteValues defaults);
    void AddUpdateListener(std::function<void()> listener);
    // A fetch younger than cacheExpirationSeconds is not repeated and ends at once as it ended.
    Task<void> FetchAsync(double cacheExpirationSeconds);
    FetchStatus LastFetchStatus() const { return lastFetch_; }
    // Ends in the next frame with whether any active value changed.
    Task<bool> ActivateAsync();
    std::int64_t GetLong(std::string_view key) const;

    // The server announces new values: they are fetched, not activated, and the listeners told.
    void PublishUpdate(RemoteValues values);

    std::size_t FetchCount() const { return fetches_; }

private:
    Task<void> NextFrameTask();

    RemoteValues server_;
    RemoteValues defaults_;
    std::optional<RemoteValues> fetched_;
    RemoteValues active_;
    bool fetchSucceeds_ = true;
    double fetchSeconds_ = 0.0;
    FetchStatus lastFetch_ = FetchStatus::NoFetchYet;
    std::optional<double> lastSuccessAt_;
    std::size_t fetches_ = 0;
    std::mutex listenersMutex_;
    std::vector<std::function<void()>> listeners_;
    CancellationTokenSource alive_;
};

}  // namespace engine
