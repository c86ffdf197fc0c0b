#pragma once

// The draw of a blind box's content from the ItemRandomRate table.
class BlindBoxRandomizerUtility {
public:
    BlindBoxRandomizerUtility() = delete;

    // Draws by the weights of the blind box's row (row 0 when it has none or its weights are empty):
    // weight i stands for the product whose item id is the blind box's id + i + 1. On success
    // additionalRandomized is that i + 1; false, with -1, when no weight can be drawn (all weights 0,
    // no row, no tables).
    static bool TryRandomize(int blindBoxItemID, int& additionalRandomized);
};
