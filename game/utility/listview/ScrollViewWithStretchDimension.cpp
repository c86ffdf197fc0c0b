#include "game/utility/listview/ScrollViewWithStretchDimension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/ScrollRect.h"
#include "game/utility/listview/StretchGridCellView.h"

void ScrollViewWithStretchDimension::OnEnable() {
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetComponent<engine::RectTransform>();
    // Rows run across the scrolling axis: along the height of a list that scrolls sideways.
    const engine::ScrollRect* scroll = scroller ? scroller->GetComponent<engine::ScrollRect>() : nullptr;
    const bool sideways = scroll && scroll->Horizontal() && !scroll->Vertical();
    const float extent = !rect ? 0.f : sideways ? rect->Rect().height : rect->Rect().width;
    numberOfCellsPerRow = CountItemsFit(singleItemEstimatedSize, itemSpacing, extent);
    if (maxStretchedCount > 0) {
        numberOfCellsPerRow = std::min(numberOfCellsPerRow, maxStretchedCount);
    }
}

int ScrollViewWithStretchDimension::CountItemsFit(float itemWidth, float spacing, float containerWidth) {
    if (itemWidth <= 0.f || containerWidth <= 0.f) {
        return 0;
    }
    const float pitch = itemWidth + spacing;
    if (pitch <= 0.f) {
        return 1;  // a spacing that eats the item's width leaves no measure of a row
    }
    const double fits = std::floor(static_cast<double>(containerWidth) / pitch);
    const int fit = static_cast<int>(std::min(fits, static_cast<double>(std::numeric_limits<int>::max())));
    return fit >= 2 ? fit : 1;
}

BaseCellView* ScrollViewWithStretchDimension::GetCellView(engine::RecyclingScrollView& view, int dataIndex,
                                                          int) {
    auto* row = dynamic_cast<StretchGridCellView*>(MakeCellView(view, dataIndex));
    if (!row) {
        return nullptr;
    }
    bool usingAll = false;
    row->SetStretchCellValue(numberOfCellsPerRow, usingAll);
    row->SetData(_data, dataIndex * (usingAll ? maxStretchedCount : numberOfCellsPerRow));
    return row;
}
