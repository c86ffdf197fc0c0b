#include "engine/platform/RemoteConfigService.h"

#include <thread>

#include "engine/async/Delay.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serial/Json.h"

namespace engine {

RemoteValues RemoteConfigService::ReadServerValues(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) {
        Log::Error("remote configuration: the values are not a JSON object; serving none");
        return {};
    }
    RemoteValues values;
    for (const auto& [key, value] : json->items()) {
        if (value.is_number_integer()) {
            values[key] = value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                                     : value.get<std::int64_t>();
        } else {
            Log::Warning("remote configuration: '" + key + "' is not a whole number; left out");
        }
    }
    return values;
}

Task<void> RemoteConfigService::NextFrameTask() {
    co_await NextFrame(alive_.Token());
}

Task<void> RemoteConfigService::SetDefaultsAsync(RemoteValues defaults) {
    defaults_ = std::move(defaults);
    return NextFrameTask();
}

void RemoteConfigService::AddUpdateListener(std::function<void()> listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(std::move(listener));
}

Task<void> RemoteConfigService::FetchAsync(double cacheExpirationSeconds) {
    const double now = Time::RealtimeSinceStartup();
    if (lastSuccessAt_ && now - *lastSuccessAt_ < cacheExpirationSeconds) {
        co_return;
    }
    co_await Delay(fetchSeconds_, DelayType::Unscaled, alive_.Token());
    ++fetches_;
    if (!fetchSucceeds_) {
        lastFetch_ = FetchStatus::Failure;
        co_return;
    }
    fetched_ = server_;
    lastFetch_ = FetchStatus::Success;
    lastSuccessAt_ = Time::RealtimeSinceStartup();
}

Task<bool> RemoteConfigService::ActivateAsync() {
    co_await NextFrame(alive_.Token());
    if (!fetched_) {
        co_return false;
    }
    const bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    co_return changed;
}

std::int64_t RemoteConfigService::GetLong(std::string_view key) const {
    if (const auto active = active_.find(key); active != active_.end()) {
        return active->second;
    }
    const auto fallback = defaults_.find(key);
    return fallback != defaults_.end() ? fallback->second : 0;
}

void RemoteConfigService::PublishUpdate(RemoteValues values) {
    server_ = std::move(values);
    fetched_ = server_;
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(listenersMutex_);
        listeners = listeners_;
    }
    std::thread worker([&listeners] {
        for (const auto& listener : listeners) {
            listener();
        }
    });
    worker.join();
}

}  // namespace engine
