#include "game/utility/listview/BaseScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingCell.h"

void BaseScrollView::Start() {
    engine::RecyclingScrollView* view = scroller.Get();
    if (!view) {
        engine::Log::Error("List view '" + GetGameObject().Name() + "' has no recycling list to drive");
        return;
    }
    // One list cell is one row view, as wide as the list.
    view->SetCellsPerRow(1);
    view->SetFitCellsToWidth(true);
    view->SetJumpEase(engine::Ease::InCirc);
    view->SetJumpDuration(0.2f);
    const engine::Ref<BaseScrollView> self(this);
    view->SetDataCount([self, view] { return self ? self->GetNumberOfCells(*view) : 0; });
    view->SetRowHeight([self, view](int row) { return self ? self->GetCellViewSize(*view, row) : 0.f; });
    view->SetCellView([self](engine::RecyclingScrollView& list, int index) -> engine::RecyclingCell* {
        BaseCellView* cell = self ? self->GetCellView(list, index, index) : nullptr;
        return cell ? cell->GetComponent<engine::RecyclingCell>() : nullptr;
    });
}

void BaseScrollView::OnDestroy() {
    if (engine::RecyclingScrollView* view = scroller.Get()) {
        view->SetDataCount({});
        view->SetRowHeight({});
        view->SetCellView({});
    }
}

void BaseScrollView::RefreshScrollView(bool toBottom, bool snap) {
    if (engine::RecyclingScrollView* view = scroller.Get()) {
        view->SetScrollOffset(0.f);
        view->ReloadData();
    }
    if (toBottom) {
        ScrollToBottom(snap);
    } else {
        ScrollToTop(snap);
    }
}

void BaseScrollView::ScrollToTop(bool snap) {
    if (_data.empty()) {
        return;
    }
    if (snap) {
        ScrollToItem(0);
    } else {
        JumpScrollViewToItem(0);
    }
}

void BaseScrollView::ScrollToBottom(bool snap) {
    if (_data.empty()) {
        return;
    }
    if (snap) {
        ScrollToItem(ItemCount() - 1);
    } else {
        JumpScrollViewToItem(ItemCount() - 1);
    }
}

void BaseScrollView::ScrollToItem(int index, std::function<void()> completeAction) {
    if (engine::RecyclingScrollView* view = scroller.Get()) {
        view->JumpToIndex(std::clamp(index, 0, ItemCount()), true, std::move(completeAction));
    }
}

void BaseScrollView::JumpScrollViewToItem(int index) {
    if (engine::RecyclingScrollView* view = scroller.Get()) {
        view->JumpToIndex(std::clamp(index, 0, ItemCount()), false);
    }
}

void BaseScrollView::RefreshActiveCellView() {
    if (engine::RecyclingScrollView* view = scroller.Get()) {
        for (engine::RecyclingCell* cell : view->VisibleCells()) {
            if (auto* cellView = cell->GetComponent<BaseCellView>()) {
                cellView->RefreshCellView();
            }
        }
    }
}

int BaseScrollView::GetNumberOfCells(engine::RecyclingScrollView&) {
    // No items fit a row of an empty extent: such a list has no rows.
    if (numberOfCellsPerRow <= 0) {
        return 0;
    }
    return static_cast<int>(
        std::ceil(static_cast<float>(ItemCount()) / static_cast<float>(numberOfCellsPerRow)));
}

float BaseScrollView::GetCellViewSize(engine::RecyclingScrollView&, int dataIndex) {
    return GetCellSize(ClassNameOf(dataIndex));
}

BaseCellView* BaseScrollView::GetCellView(engine::RecyclingScrollView& view, int dataIndex, int) {
    BaseCellView* cell = MakeCellView(view, dataIndex);
    if (cell) {
        cell->SetData(_data, dataIndex * numberOfCellsPerRow);
    }
    return cell;
}

float BaseScrollView::GetCellSize(const std::string& dataClassName) const {
    for (const CellTemplatePreset& preset : CellPresets) {
        if (preset.DataTypeClassName == dataClassName) {
            return preset.CellSize;
        }
    }
    return 0.f;
}

const engine::Prefab* BaseScrollView::GetCellTemplate(const std::string& dataClassName) const {
    for (const CellTemplatePreset& preset : CellPresets) {
        if (preset.DataTypeClassName == dataClassName) {
            return &preset.CellTemplate;
        }
    }
    engine::Log::Error("Wrong name type data or something");
    return nullptr;
}

std::string BaseScrollView::ClassNameOf(int index) const {
    if (index < 0 || index >= ItemCount() || !_data[static_cast<std::size_t>(index)]) {
        return {};
    }
    return _data[static_cast<std::size_t>(index)]->TypeData();
}

BaseCellView* BaseScrollView::MakeCellView(engine::RecyclingScrollView& view, int dataIndex) {
    const engine::Prefab* cellTemplate = GetCellTemplate(ClassNameOf(dataIndex));
    if (!cellTemplate || !*cellTemplate) {
        return nullptr;
    }
    engine::RecyclingCell* cell = view.DequeueReusableCell(cellTemplate->Key());
    if (!cell) {
        engine::GameObject* made = cellTemplate->Instantiate(&view.Content().GetTransform());
        if (!made) {
            return nullptr;
        }
        cell = made->GetComponent<engine::RecyclingCell>();
        if (!cell) {
            cell = made->AddComponent<engine::RecyclingCell>(cellTemplate->Key());
        }
    }
    auto* cellView = cell->GetComponent<BaseCellView>();
    if (!cellView) {
        // Not a row view: it would only sit in the list unseen.
        engine::Object::Destroy(&cell->GetGameObject());
    }
    return cellView;
}
