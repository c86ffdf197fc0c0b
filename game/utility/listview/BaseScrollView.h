#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingScrollView.h"
#include "game/utility/listview/BaseCellView.h"
#include "game/utility/listview/CellTemplatePreset.h"
#include "game/utility/listview/Data.h"

// A typed list or grid on a recycling list: a screen fills the item list, and each row of
// numberOfCellsPerRow items is shown by the cell template whose preset names the class of the
// row's item. Rows span the list's width.
class BaseScrollView : public engine::Component {
public:
    using DataList = std::vector<std::shared_ptr<Data>>;

    // Set in the scene.
    engine::Ref<engine::RecyclingScrollView> scroller;
    int numberOfCellsPerRow = 1;
    std::vector<CellTemplatePreset> CellPresets;
    // The items; screens replace it with LoadData or assign it, then call RefreshScrollView.
    DataList _data;

    // Becomes the list's delegate.
    void Start() override;
    void OnDestroy() override;

    void LoadData(DataList data) { _data = std::move(data); }
    // Rebuilds the rows from the top, then scrolls to the top or the bottom.
    void RefreshScrollView(bool toBottom = false, bool snap = true);
    // Nothing on an empty list; `snap` jumps with the animation, otherwise at once.
    void ScrollToTop(bool snap = true);
    void ScrollToBottom(bool snap = true);
    // An eased 0.2 s jump to row `index`, clamped to 0 .. the number of items (an index past the
    // last row is the last row); completeAction runs when it gets there.
    void ScrollToItem(int index, std::function<void()> completeAction = {});
    // The same jump at once.
    void JumpScrollViewToItem(int index);
    // Every visible row's RefreshCellView.
    void RefreshActiveCellView();

    // The list's delegate. Rows: the items over numberOfCellsPerRow, rounded up (none when it is
    // 0 or less). A row's size and template follow the class of the item at the row's index.
    virtual int GetNumberOfCells(engine::RecyclingScrollView& view);
    virtual float GetCellViewSize(engine::RecyclingScrollView& view, int dataIndex);
    // The row's view, bound to the items from dataIndex * numberOfCellsPerRow on; none when no
    // preset names the item's class or the template has no BaseCellView.
    virtual BaseCellView* GetCellView(engine::RecyclingScrollView& view, int dataIndex, int cellIndex);

    // The first preset's size for the class name, 0 when none names it.
    float GetCellSize(const std::string& dataClassName) const;
    // The first preset's template for the class name; none, with an error line, when none names it.
    const engine::Prefab* GetCellTemplate(const std::string& dataClassName) const;

protected:
    // A recycled or new view of the template for the row's item, not yet bound.
    BaseCellView* MakeCellView(engine::RecyclingScrollView& view, int dataIndex);
    int ItemCount() const { return static_cast<int>(_data.size()); }

private:
    std::string ClassNameOf(int index) const;
};
