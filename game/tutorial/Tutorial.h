#pragma once

// The saved progress set of the tutorials: which were started or completed, in the order added.

#include <string>
#include <string_view>
#include <vector>

#include "game/tutorial/TutorialIndex.h"

struct Tutorial {
    std::vector<int> tutorialIndexes;

    // Appends the index when it is not in the list yet; the same set, changed in place.
    Tutorial& operator+(TutorialIndex index);
    bool IsContains(TutorialIndex index) const { return IsContains(static_cast<int>(index)); }
    bool IsContains(int index) const;

    // {"tutorialIndexes":[0,2,1]}, without spaces.
    std::string ToText() const;
    // Empty text gives an empty set. Text that is not the object, or array members that are not
    // ints, are logged as errors and read as an empty set (the members are skipped).
    static Tutorial FromText(std::string_view text);
};
