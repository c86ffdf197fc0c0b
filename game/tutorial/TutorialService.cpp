#include "game/tutorial/TutorialService.h"

void TutorialService::OnInitialize() {
    performingTutorial = kNone;
    cachedSceneName.clear();
}
