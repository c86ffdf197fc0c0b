#pragma once

#include <string>

// The tutorials, also used in resource paths and analytics keys.
enum class TutorialIndex { FirstGuide = 0, LevelUp = 1, CheckOutCustomers = 2 };

// The enumerator's name ("FirstGuide", "LevelUp", "CheckOutCustomers"); the number for others.
std::string TutorialIndexName(TutorialIndex index);
