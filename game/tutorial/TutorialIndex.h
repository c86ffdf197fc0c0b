#pragma once

// The tutorials, also used in resource paths and analytics keys.
enum class TutorialIndex { FirstGuide = 0, LevelUp = 1, CheckOutCustomers = 2 };
