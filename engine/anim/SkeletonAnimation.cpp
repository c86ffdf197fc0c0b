#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::AddAnimation(std::string name, float durationSeconds) {
    const auto same = std::find_if(animations_.begin(), animations_.end(),
                                   [&name](const SkeletonAnimationClip& clip) { return clip.name == name; });
    if (same != animations_.end()) {
        same->duration = durationSeconds;
        return;
    }
    animations_.push_back({std::move(name), durationSeconds});
}

const SkeletonAnimationClip* SkeletonAnimation::FindAnimation(std::string_view name) const {
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [name](const SkeletonAnimationClip& clip) { return clip.name == name; });
    return found == animations_.end() ? nullptr : &*found;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    const SkeletonAnimationClip* clip = FindAnimation(name);
    return clip ? clip->duration : 0.f;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name,
                                                                    bool loop) {
    const SkeletonAnimationClip* clip = FindAnimation(name);
    if (!clip) {
        Log::Warning("Animation '" + std::string(name) + "' not found!");
        return nullptr;
    }
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->track = track;
    entry->animation = clip->name;
    entry->duration = clip->duration;
    entry->loop = loop;
    std::shared_ptr<SkeletonTrackEntry> previous = GetCurrent(track);
    tracks_[track] = entry;
    if (previous) {
        EndEntry(previous);
    }
    return entry;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second;
}

void SkeletonAnimation::ClearTrack(int track) {
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) {
        return;
    }
    std::shared_ptr<SkeletonTrackEntry> entry = found->second;
    tracks_.erase(found);
    EndEntry(entry);
}

void SkeletonAnimation::ClearTracks() {
    while (!tracks_.empty()) {
        ClearTrack(tracks_.begin()->first);
    }
}

void SkeletonAnimation::EndEntry(const std::shared_ptr<SkeletonTrackEntry>& entry) {
    if (entry->onEnd) {
        entry->onEnd(*entry);
    }
}

void SkeletonAnimation::AddSkin(std::string name) {
    if (!HasSkin(name)) {
        skins_.push_back(std::move(name));
    }
}

bool SkeletonAnimation::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!HasSkin(name)) {
        Log::Warning("Skin '" + std::string(name) + "' not found!");
        return false;
    }
    skin_ = std::string(name);
    return true;
}

void SkeletonAnimation::Update() {
    const float delta = Time::DeltaTime() * timeScale_;
    // A callback may set or clear tracks, so walk a snapshot and skip entries replaced meanwhile.
    std::vector<std::shared_ptr<SkeletonTrackEntry>> playing;
    playing.reserve(tracks_.size());
    for (const auto& [track, entry] : tracks_) {
        playing.push_back(entry);
    }
    for (const std::shared_ptr<SkeletonTrackEntry>& entry : playing) {
        if (GetCurrent(entry->track) != entry) {
            continue;
        }
        const float before = entry->trackTime;
        entry->trackTime += delta * entry->timeScale;
        if (entry->duration <= 0.f) {
            if (before == 0.f && entry->onComplete) {
                entry->onComplete(*entry);
            }
            continue;
        }
        if (entry->loop) {
            // One completion per loop passed this frame.
            const float tolerance = SkeletonTrackEntry::kTimeTolerance;
            const auto loopsBefore = static_cast<long>((before + tolerance) / entry->duration);
            const auto loopsAfter = static_cast<long>((entry->trackTime + tolerance) / entry->duration);
            for (long i = loopsBefore; i < loopsAfter && entry->onComplete; ++i) {
                entry->onComplete(*entry);
            }
        } else if (before + SkeletonTrackEntry::kTimeTolerance < entry->duration && entry->IsComplete() &&
                   entry->onComplete) {
            entry->onComplete(*entry);
        }
    }
}

}  // namespace engine
