#include "game/utility/MusicPlayOnStart.h"

#include "engine/core/Random.h"
#include "game/utility/UXUtility.h"

void MusicPlayOnStart::Start() {
    // An empty list set on the scene throws std::out_of_range rather than read past it.
    const int track = randomFrom ? engine::Random::Element(trackToPlays) : trackToPlay;
    UXUtility::PlayBgm(track, transitionTime, loop);
}
