#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

// Background music by the time of day on the game clock: a start-of-day track from 09:00, the noon
// track from 13:00 and an end-of-day track from 17:00 (track indices into the music clip list).
// A scene that starts between 13:00 and 17:59 begins with the noon track, one that starts at any
// hour from 18:00 to 08:59 with an end-of-day track.
class MusicBgChangedWithTime : public engine::Component {
public:
    static constexpr float kTransitionTime = 3.f;

    std::vector<int> startDayTrackIndex;
    int noonTrackIndex = 2;
    std::vector<int> endDayTrackIndex;

    // Listens to the clock for as long as the clock lives; nothing without a clock.
    void Start() override;
    // At 09:00, 13:00 and 17:00 the music changes; at other times nothing happens.
    void OnTimeChanged(const engine::DateTime& gameTime);

private:
    static int RandomOf(const std::vector<int>& tracks);
};
