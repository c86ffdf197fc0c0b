#pragma once

#include <vector>

#include "engine/core/Component.h"

// Starts a background track when the scene starts: a random one of trackToPlays, or trackToPlay.
class MusicPlayOnStart : public engine::Component {
public:
    bool randomFrom = false;
    int trackToPlay = 0;
    std::vector<int> trackToPlays;
    float transitionTime = 1.f;
    bool loop = true;

    void Start() override;
};
