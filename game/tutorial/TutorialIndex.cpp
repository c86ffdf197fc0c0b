#include "game/tutorial/TutorialIndex.h"

std::string TutorialIndexName(TutorialIndex index) {
    switch (index) {
        case TutorialIndex::FirstGuide:
            return "FirstGuide";
        case TutorialIndex::LevelUp:
            return "LevelUp";
        case TutorialIndex::CheckOutCustomers:
            return "CheckOutCustomers";
    }
    return std::to_string(static_cast<int>(index));
}
