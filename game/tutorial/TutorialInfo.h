#pragma once

#include "game/tutorial/TutorialIndex.h"

namespace engine {
class Transform;
}

// What a tutorial start is given: the panel's parent (none: the scene's top level) and the tutorial.
struct TutorialInfo {
    engine::Transform* parent = nullptr;
    TutorialIndex tutorialIndex = TutorialIndex::FirstGuide;
};
