#include "game/utility/MusicBgChangedWithTime.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/utility/IGameClock.h"
#include "game/utility/UXUtility.h"

void MusicBgChangedWithTime::Start() {
    IGameClock* clock = IGameClock::Find();
    if (!clock) {
        return;
    }
    engine::Ref<MusicBgChangedWithTime> self(this);
    clock->AddTimeChangedListener([self](const engine::DateTime& gameTime) {
        if (self) {
            self->OnTimeChanged(gameTime);
        }
    });
    const int hour = clock->GameTime().Hour();
    if (hour >= 9 && hour <= 12) {
        UXUtility::PlayBgm(RandomOf(startDayTrackIndex), kTransitionTime, true);
    } else if (hour >= 13 && hour <= 17) {
        UXUtility::PlayBgm(noonTrackIndex, kTransitionTime, true);
    } else {
        UXUtility::PlayBgm(RandomOf(endDayTrackIndex), kTransitionTime, true);
    }
}

void MusicBgChangedWithTime::OnTimeChanged(const engine::DateTime& gameTime) {
    if (gameTime.Minute() != 0) {
        return;
    }
    switch (gameTime.Hour()) {
        case 9:
            UXUtility::PlayBgm(RandomOf(startDayTrackIndex), kTransitionTime, true);
            break;
        case 13:
            UXUtility::PlayBgm(noonTrackIndex, kTransitionTime, true);
            break;
        case 17:
            UXUtility::PlayBgm(RandomOf(endDayTrackIndex), kTransitionTime, true);
            break;
        default:
            break;
    }
}

// The scene keeps the lists filled; an empty one throws std::out_of_range rather than read past it.
int MusicBgChangedWithTime::RandomOf(const std::vector<int>& tracks) {
    return engine::Random::Element(tracks);
}
