#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/utility/listview/BaseCellView.h"

// A grid row with a fixed set of item slots, of which it shows as many as fit in a row.
class StretchGridCellView : public BaseCellView {
public:
    // The item slots of the row, set in the template.
    std::vector<engine::Ref<engine::GameObject>> cells;

    // Fewer fitting items than slots: only the first numberOfCellsPerRow slots are active and
    // usingAll is false. Otherwise every slot is active and usingAll is true.
    virtual void SetStretchCellValue(int numberOfCellsPerRow, bool& usingAll);
};
