#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/async/IntervalTimer.h"
#include "engine/serial/JsonMember.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/framework/sound/IMusic.h"

namespace Vantor::Dravo::Runtime {

// The game's background music on top of the music service: main tracks A (0) and B (1) that
// cross-fade into each other, a dip of the playing main track, and alternative tracks from 2 up.
// Fades and dips tick every kTickSeconds; a transition of t seconds takes ceil(t / fixed step) ticks.
class MusicController : public IService<MusicController>, public IInitialize<MusicController> {
public:
    enum class TrackStatus { Available = 0, InUse = 1 };

    static constexpr double kTickSeconds = 0.02;

    MusicController() = default;
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;
    ~MusicController() override;

    // Moves the music to the other main track, cross-fading over transitionTime seconds (at once
    // when it is 0 or less). A clip index outside the clip list is the caller's error.
    void PlayMainTrack(int clipIndex, float transitionTime = 0.f, bool loop = true);
    // Dips the playing main track in a straight line to leastPercentage % at bendPoint of the
    // transition and back up to full at its end.
    void BendMainTrack(float transitionTime, float leastPercentage, float bendPoint = 0.5f);
    void PlayImmediatelyAlternativeTrack(int clipsIndex, bool forceStopAll = true, bool loop = false);
    void StopMainTracks();

    void OnInitialize(engine::GameObject* context) override;

    TrackStatus Status(int track) const { return _trackStatus.at(static_cast<std::size_t>(track)); }
    const std::vector<std::string>& MusicClips() const { return _musicClips; }

private:
    // Ticks of a transition of that many seconds, on the project's fixed step.
    static int TickCount(float transitionTime);
    const std::string& Clip(int clipIndex) const;
    void SetStatus(int track, TrackStatus status) {
        _trackStatus.at(static_cast<std::size_t>(track)) = status;
    }
    void Remember(engine::IntervalTimer timer);
    void DisposeTransitions();

    std::vector<std::string> _musicClips;
    IMusic* _musicService = nullptr;
    std::vector<TrackStatus> _trackStatus;
    // Every fade and dip started since the last settle. All of them are stopped on a settle: a dip
    // started during a fade must not leave the fade running on, to stop the next music at its end.
    std::vector<engine::IntervalTimer> _disposableTransition;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"_musicClips", &MusicController::_musicClips}};
};

}  // namespace Vantor::Dravo::Runtime
