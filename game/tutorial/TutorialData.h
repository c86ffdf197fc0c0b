#pragma once

// The tutorials' progress set in the preference store, read and written whole on every access.

#include "game/tutorial/Tutorial.h"

class TutorialData {
public:
    static constexpr const char* kKey = "TutorialData";

    // Converted from the stored text on every read; nothing is cached.
    static Tutorial GetTutorial();
    // Writes the whole set's text form at once.
    static void SetTutorial(const Tutorial& tutorial);
};
