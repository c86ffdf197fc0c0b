#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/utility/listview/BaseScrollView.h"

// A grid list view that puts as many items in a row as its width allows (its height, when the list
// scrolls sideways only), for rows built from StretchGridCellView.
class ScrollViewWithStretchDimension : public BaseScrollView {
public:
    // Set in the scene. The view's rectangle (its own when not set), one item's width, the space
    // between items, and the number of item slots a row view has.
    engine::Ref<engine::RectTransform> rectTransform;
    float singleItemEstimatedSize = 0.f;
    float itemSpacing = 0.f;
    int maxStretchedCount = 0;

    // Fits the items per row to the view's width (or height) again, at most maxStretchedCount (when set): a
    // row view shows no more items than it has slots.
    void OnEnable() override;

    // 0 when an item or the container has no width; else how many items with their spacing fit,
    // at least 1.
    static int CountItemsFit(float itemWidth, float spacing, float containerWidth);

    // As BaseScrollView's, for stretch rows: the row shows as many slots as fit, and starts
    // maxStretchedCount items after the previous row when it shows them all.
    BaseCellView* GetCellView(engine::RecyclingScrollView& view, int dataIndex, int cellIndex) override;
};
