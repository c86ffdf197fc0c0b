#include "game/data/tables/ExpLevel.h"

const ExpLevelInfo* ExpLevel::GetRowByID(int) const {
    return Collection.empty() ? nullptr : &Collection.front();
}

const ExpLevelInfo* ExpLevel::GetLevel(int expToCheck, int& leftover) const {
    leftover = expToCheck;
    int remaining = expToCheck;
    for (const ExpLevelInfo& row : Collection) {
        if (remaining < row.Exp) {
            return &row;
        }
        remaining -= row.Exp;
        leftover = remaining;
    }
    leftover = expToCheck;
    return Collection.empty() ? nullptr : &Collection.back();
}
