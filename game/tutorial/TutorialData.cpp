#include "game/tutorial/TutorialData.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

Tutorial TutorialData::GetTutorial() {
    return Tutorial::FromText(engine::PlayerPrefs::GetString(kKey, ""));
}

void TutorialData::SetTutorial(const Tutorial& tutorial) {
    if (!engine::PlayerPrefs::SetString(kKey, tutorial.ToText())) {
        engine::Log::Error("TutorialData could not be written: " + tutorial.ToText());
    }
}
