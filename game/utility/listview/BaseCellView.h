#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiBehaviour.h"
#include "game/utility/listview/Data.h"

// The view of one row of a list view, on the root of a cell template beside its RecyclingCell,
// whose identifier is the template's key: rows are recycled per template.
class BaseCellView : public engine::UiBehaviour {
public:
    // Redraws the row from the items it was last given.
    virtual void RefreshCellView() {}
    // The whole item list and the index of the first item this row shows; the row decides how many
    // of its slots it fills.
    virtual void SetData(std::vector<std::shared_ptr<Data>>& data, int startingIndex) = 0;
};
