#include "game/framework/sound/MusicController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "game/framework/services/Container.h"

namespace Vantor::Dravo::Runtime {

namespace {

// Far beyond any fade the game asks for; keeps an endless transition time from overflowing the count.
constexpr float kMaxTicks = 1 << 24;

}  // namespace

MusicController::~MusicController() {
    // The timers call back into this object.
    DisposeTransitions();
}

int MusicController::TickCount(float transitionTime) {
    const float ticks = std::ceil(transitionTime / engine::Time::FixedDeltaTime());
    return static_cast<int>(std::min(ticks, kMaxTicks));
}

const std::string& MusicController::Clip(int clipIndex) const {
    if (clipIndex < 0 || static_cast<std::size_t>(clipIndex) >= _musicClips.size()) {
        throw std::out_of_range("MusicController: clip " + std::to_string(clipIndex) + " is not one of the " +
                                std::to_string(_musicClips.size()) + " music clips");
    }
    return _musicClips[static_cast<std::size_t>(clipIndex)];
}

void MusicController::Remember(engine::IntervalTimer timer) {
    std::erase_if(_disposableTransition, [](const engine::IntervalTimer& t) { return !t.IsRunning(); });
    _disposableTransition.push_back(std::move(timer));
}

void MusicController::DisposeTransitions() {
    for (engine::IntervalTimer& timer : _disposableTransition) {
        timer.Dispose();
    }
    _disposableTransition.clear();
}

void MusicController::PlayMainTrack(int clipIndex, float transitionTime, bool loop) {
    const std::string& clip = Clip(clipIndex);
    const int current = Status(0) == TrackStatus::InUse ? 0 : 1;
    const int target = current == 0 ? 1 : 0;
    if (!_disposableTransition.empty()) {
        // Whatever still runs jumps to where the music now is: on the current track.
        _musicService->ChangeVolumeOfTrack(current, 1.f);
        _musicService->ChangeVolumeOfTrack(target, 0.f);
        DisposeTransitions();
    }
    SetStatus(current, TrackStatus::Available);
    SetStatus(target, TrackStatus::InUse);

    if (!(transitionTime > 0.f)) {
        _musicService->Stop(current);
        _musicService->Play(clip, target, loop, 1.f);
        return;
    }
    const int ticks = TickCount(transitionTime);
    const float step = 100.f / static_cast<float>(ticks);
    _musicService->Play(clip, target, loop, 0.f);
    IMusic* music = _musicService;
    Remember(engine::IntervalTimer::Start(
        kTickSeconds,
        [music, current, target, step](int k) {
            music->ChangeVolumeOfTrack(current, 1.f - step * static_cast<float>(k) / 100.f);
            music->ChangeVolumeOfTrack(target, step * static_cast<float>(k) / 100.f);
        },
        engine::IntervalOptions().Take(ticks).OnCompleted([music, current, target] {
            music->ChangeVolumeOfTrack(current, 0.f);
            music->Stop(current);
            music->ChangeVolumeOfTrack(target, 1.f);
        })));
}

void MusicController::BendMainTrack(float transitionTime, float leastPercentage, float bendPoint) {
    const int current = Status(0) == TrackStatus::InUse ? 0 : 1;
    const int ticks = transitionTime > 0.f ? TickCount(transitionTime) : 0;
    if (ticks <= 0) {
        // No time to dip in: only the end state.
        _musicService->ChangeVolumeOfTrack(current, 1.f);
        return;
    }
    // The turning point is at least tick 1: at tick 0 the down slope would divide by zero and the
    // volume would read NaN.
    const float turnAt = static_cast<float>(ticks) * bendPoint;
    const int turn = turnAt >= 1.f ? static_cast<int>(std::min(turnAt, static_cast<float>(ticks))) : 1;
    const float fall = 100.f - leastPercentage;
    const float down = fall / static_cast<float>(turn);
    // With the turn past the last tick the rise is never reached.
    const float up = ticks > turn ? fall / static_cast<float>(ticks - turn) : 0.f;
    IMusic* music = _musicService;
    Remember(engine::IntervalTimer::Start(
        kTickSeconds,
        [music, current, turn, down, up](int k) {
            const float volume = k < turn ? 1.f - down * static_cast<float>(k) / 100.f
                                          : 1.f - down * static_cast<float>(turn) / 100.f +
                                                up * static_cast<float>(k - turn) / 100.f;
            music->ChangeVolumeOfTrack(current, std::clamp(volume, 0.f, 1.f));
        },
        engine::IntervalOptions().Take(ticks).OnCompleted(
            [music, current] { music->ChangeVolumeOfTrack(current, 1.f); })));
}

void MusicController::PlayImmediatelyAlternativeTrack(int clipsIndex, bool forceStopAll, bool loop) {
    const std::string& clip = Clip(clipsIndex);
    int track = -1;
    if (forceStopAll) {
        for (int t = 2; t < static_cast<int>(_trackStatus.size()); ++t) {
            SetStatus(t, TrackStatus::Available);
            _musicService->Stop(t);
        }
        track = 2;
    } else {
        for (int t = 2; t < static_cast<int>(_trackStatus.size()); ++t) {
            if (Status(t) == TrackStatus::Available) {
                track = t;
                break;
            }
        }
        if (track < 0) {
            return;
        }
    }
    SetStatus(track, TrackStatus::InUse);
    _musicService->Play(clip, track, loop, 1.f);
}

void MusicController::StopMainTracks() {
    for (int track : {0, 1}) {
        _musicService->Stop(track);
        SetStatus(track, TrackStatus::Available);
    }
}

void MusicController::OnInitialize(engine::GameObject*) {
    _musicService = Container<IMusic>::Impl;
    if (!_musicService) {
        throw std::logic_error("MusicController needs the music service (IMusic) in the same service list");
    }
    _trackStatus.assign(static_cast<std::size_t>(std::max(_musicService->TotalTrack(), 0)),
                        TrackStatus::Available);
}

}  // namespace Vantor::Dravo::Runtime
