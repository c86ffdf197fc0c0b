#include "game/utility/listview/StretchGridCellView.h"

void StretchGridCellView::SetStretchCellValue(int numberOfCellsPerRow, bool& usingAll) {
    usingAll = numberOfCellsPerRow >= static_cast<int>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (engine::GameObject* slot = cells[i].Get()) {
            slot->SetActive(usingAll || static_cast<int>(i) < numberOfCellsPerRow);
        }
    }
}
