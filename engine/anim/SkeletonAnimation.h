#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A named animation of a skeleton: only its length matters to game code.
struct SkeletonAnimationClip {
    std::string name;
    float duration = 0.f;
};

// What plays on one track. Kept alive by whoever holds it, so a callback or a caller may keep
// the entry after the track has moved on.
struct SkeletonTrackEntry {
    // Frame deltas are float sums; an animation of N frames' length completes on the Nth frame.
    static constexpr float kTimeTolerance = 1e-5f;

    int track = 0;
    std::string animation;
    float duration = 0.f;
    bool loop = false;
    float trackTime = 0.f;
    float timeScale = 1.f;
    // Fires each time the animation reaches its end: once for a single play, every loop for a
    // looping one.
    std::function<void(SkeletonTrackEntry&)> onComplete;
    // Fires when the entry is replaced or its track is cleared.
    std::function<void(SkeletonTrackEntry&)> onEnd;

    bool IsComplete() const { return trackTime + kTimeTolerance >= duration; }
};

// A stand-in for a 2D skeletal animation player: animations and skins defined in code, tracks
// that play one animation each, completion callbacks, a current skin (a name a renderer can map to
// its sprites). Time is the scaled frame time times TimeScale(), advanced in Update; a finished
// single play holds its last frame, as the real thing does.
class SkeletonAnimation : public Component {
public:
    void AddAnimation(std::string name, float durationSeconds);
    const SkeletonAnimationClip* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    // 0 for an unknown name.
    float AnimationDuration(std::string_view name) const;
    const std::vector<SkeletonAnimationClip>& Animations() const { return animations_; }

    // Replaces what the track plays. Unknown names log "Animation '<name>' not found!" and
    // return nothing, leaving the track as it was.
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<SkeletonTrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // "default" always exists; unknown names log and keep the current skin.
    void AddSkin(std::string name);
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }
    bool HasSkin(std::string_view name) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    void Update() override;

private:
    void EndEntry(const std::shared_ptr<SkeletonTrackEntry>& entry);

    std::vector<SkeletonAnimationClip> animations_;
    std::vector<std::string> skins_{"default"};
    std::string skin_ = "default";
    std::map<int, std::shared_ptr<SkeletonTrackEntry>> tracks_;
    float timeScale_ = 1.f;
};

}  // namespace engine
