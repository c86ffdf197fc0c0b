#pragma once

// A debugging aid: the blind-box screen opened over the loaded scene on a stand-in carton of blind
// boxes of the goods table, for a look at the screen without carrying a delivered carton.
class BlindBoxPreview {
public:
    BlindBoxPreview() = delete;

    // False, with the reason logged, when the screen cannot be shown or the goods table has no blind
    // box. The carton writes no record.
    static bool Open(int blindBoxes);
};
