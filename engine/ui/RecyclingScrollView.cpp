#include "engine/ui/RecyclingScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingScrollView::Awake() {
    Content();
}

void RecyclingScrollView::OnUiEnable() {
    scrollListener_ = GetScrollRect().onValueChanged.AddListener([this](glm::vec2) { UpdateVisible(false); });
}

void RecyclingScrollView::OnUiDisable() {
    if (ScrollRect* scroll = scrollRect_.Get()) {
        scroll->onValueChanged.RemoveListener(scrollListener_);
    }
}

ScrollRect& RecyclingScrollView::GetScrollRect() {
    if (!scrollRect_) {
        ScrollRect* scroll = GetComponent<ScrollRect>();
        if (!scroll) {
            scroll = GetGameObject().AddComponent<ScrollRect>();
            scroll->SetHorizontal(false);
        }
        scrollRect_ = scroll;
    }
    return *scrollRect_;
}

RectTransform& RecyclingScrollView::Content() {
    ScrollRect& scroll = GetScrollRect();
    if (!scroll.Content()) {
        GameObject* content = GameObject::Create("Content", &scroll.Viewport()->GetTransform());
        scroll.SetContent(content->AddComponent<RectTransform>());
    }
    return *scroll.Content();
}

int RecyclingScrollView::RowCount() const {
    return (count_ + cellsPerRow_ - 1) / cellsPerRow_;
}

const std::vector<float>& RecyclingScrollView::RowTops() const {
    const int rows = RowCount();
    if (rowTops_.size() != static_cast<std::size_t>(rows) + 1) {
        rowTops_.assign(1, 0.f);
        for (int row = 0; row < rows; ++row) {
            rowTops_.push_back(rowTops_.back() + std::max(rowHeightDelegate_(row), 0.f) + spacing_.y);
        }
    }
    return rowTops_;
}

float RecyclingScrollView::RowTop(int row) const {
    return UniformRows() ? static_cast<float>(row) * RowPitch() : RowTops()[static_cast<std::size_t>(row)];
}

float RecyclingScrollView::RowHeight(int row) const {
    if (UniformRows()) {
        return cellSize_.y;
    }
    const std::vector<float>& tops = RowTops();
    return tops[static_cast<std::size_t>(row) + 1] - tops[static_cast<std::size_t>(row)] - spacing_.y;
}

std::pair<int, int> RecyclingScrollView::RowsOverlapping(float top, float bottom) const {
    const int rows = RowCount();
    if (UniformRows()) {
        const int first = std::max(static_cast<int>(std::floor((top - cellSize_.y) / RowPitch())) + 1, 0);
        const int last = std::min(static_cast<int>(std::ceil(bottom / RowPitch())) - 1, rows - 1);
        return {first, last};
    }
    // Row r ends at tops[r + 1] - spacing and starts at tops[r].
    const std::vector<float>& tops = RowTops();
    const auto ends = std::upper_bound(tops.begin() + 1, tops.end(), top + spacing_.y);
    const auto starts = std::lower_bound(tops.begin(), tops.begin() + rows, bottom);
    return {static_cast<int>(ends - (tops.begin() + 1)), static_cast<int>(starts - tops.begin()) - 1};
}

float RecyclingScrollView::ContentHeight() const {
    const int rows = RowCount();
    const float rowsHeight = rows == 0 ? 0.f : RowTop(rows - 1) + RowHeight(rows - 1);
    return padding_.top + padding_.bottom + rowsHeight;
}

float RecyclingScrollView::ViewportHeight() {
    return GetScrollRect().Viewport()->Rect().height;
}

float RecyclingScrollView::CellWidth() {
    if (!fitCellsToWidth_) {
        return cellSize_.x;
    }
    const float inner = GetScrollRect().Viewport()->Rect().width - padding_.left - padding_.right;
    return std::max(
        (inner - spacing_.x * static_cast<float>(cellsPerRow_ - 1)) / static_cast<float>(cellsPerRow_), 0.f);
}

float RecyclingScrollView::ScrollOffset() {
    return Content().AnchoredPosition().y;
}

void RecyclingScrollView::SetScrollOffset(float offset) {
    GetScrollRect().SetContentAnchoredPosition({Content().AnchoredPosition().x, offset});
}

RecyclingCell* RecyclingScrollView::DequeueReusableCell(const std::string& identifier) {
    std::erase_if(pool_, [](const Ref<RecyclingCell>& cell) { return !cell; });
    for (auto it = pool_.rbegin(); it != pool_.rend(); ++it) {
        if ((*it)->Identifier() == identifier) {
            RecyclingCell* cell = it->Get();
            pool_.erase(std::next(it).base());
            cell->GetGameObject().SetActive(true);
            return cell;
        }
    }
    return nullptr;
}

void RecyclingScrollView::Recycle(RecyclingCell& cell) {
    cell.dataIndex_ = -1;
    cell.GetGameObject().SetActive(false);
    pool_.emplace_back(&cell);
}

void RecyclingScrollView::ReloadData() {
    count_ = countDelegate_ ? std::max(countDelegate_(), 0) : 0;
    rowTops_.clear();
    RectTransform& content = Content();
    content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content.SetPivot({0.5f, 1.f});
    content.SetSizeDelta({0.f, ContentHeight()});
    updating_ = true;  // one binding pass below is enough
    SetScrollOffset(ScrollOffset());
    updating_ = false;
    UpdateVisible(true);
}

void RecyclingScrollView::RefreshVisibleCells() {
    UpdateVisible(true);
}

void RecyclingScrollView::Place(RecyclingCell& cell, int index, float cellWidth) {
    const int row = index / cellsPerRow_;
    const auto column = static_cast<float>(index % cellsPerRow_);
    RectTransform& rect = cell.GetRectTransform();
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                       padding_.left + column * (cellWidth + spacing_.x), cellWidth);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, padding_.top + RowTop(row), RowHeight(row));
}

void RecyclingScrollView::UpdateVisible(bool rebind) {
    if (updating_) {
        return;
    }
    updating_ = true;
    const float offset = ScrollOffset();
    const float view = ViewportHeight();
    const float width = CellWidth();
    int begin = 0;
    int end = 0;
    if (count_ > 0 && view > 0.f && (!UniformRows() || RowPitch() > 0.f)) {
        // Row r shows when it overlaps [offset, offset + view).
        const auto [first, last] = RowsOverlapping(offset - padding_.top, offset + view - padding_.top);
        if (first <= last) {
            begin = first * cellsPerRow_;
            end = std::min(count_, (last + 1) * cellsPerRow_);
        }
    }

    std::erase_if(shown_, [&](const Shown& shown) {
        RecyclingCell* cell = shown.cell.Get();
        if (cell && !rebind && shown.index >= begin && shown.index < end) {
            return false;
        }
        if (cell) {
            Recycle(*cell);
        }
        return true;
    });
    const bool widthChanged = width != placedWidth_;
    for (int index = begin; index < end; ++index) {
        auto shown =
            std::find_if(shown_.begin(), shown_.end(), [index](const Shown& s) { return s.index == index; });
        if (shown != shown_.end()) {
            if (widthChanged) {
                Place(*shown->cell, index, width);
            }
            continue;
        }
        RecyclingCell* cell = cellDelegate_ ? cellDelegate_(*this, index) : nullptr;
        if (!cell) {
            continue;
        }
        std::erase_if(pool_,
                      [cell](const Ref<RecyclingCell>& pooled) { return !pooled || pooled.Get() == cell; });
        Transform& content = Content().GetTransform();
        if (cell->GetTransform().Parent() != &content) {
            cell->GetTransform().SetParent(&content, false);
        }
        cell->GetGameObject().SetActive(true);
        cell->dataIndex_ = index;
        Place(*cell, index, width);
        shown_.push_back({index, cell});
    }
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) { return a.index < b.index; });
    placedWidth_ = width;
    placedViewport_ = view;
    updating_ = false;
}

void RecyclingScrollView::JumpToIndex(int index, bool animated, std::function<void()> onComplete) {
    if (jumping_) {
        jumping_ = false;
        if (auto done = std::exchange(jumpDone_, nullptr)) {
            done();  // the new jump cuts the old one short
        }
    }
    const int row = std::clamp(index, 0, std::max(count_ - 1, 0)) / cellsPerRow_;
    const float end = std::max(ContentHeight() - ViewportHeight(), 0.f);
    const float target =
        std::min(padding_.top * (row > 0 ? 1.f : 0.f) + (count_ > 0 ? RowTop(row) : 0.f), end);
    GetScrollRect().StopMovement();
    if (!animated || jumpDuration_ <= 0.f) {
        SetScrollOffset(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    jumping_ = true;
    jumpFrom_ = ScrollOffset();
    jumpTo_ = target;
    jumpElapsed_ = 0.f;
    jumpDone_ = std::move(onComplete);
}

void RecyclingScrollView::LateUpdate() {
    if (jumping_) {
        const bool cut = GetScrollRect().IsDragging();
        jumpElapsed_ += Time::UnscaledDeltaTime();
        const float t = cut ? 1.f : std::min(jumpElapsed_ / jumpDuration_, 1.f);
        if (!cut) {
            const float eased = EaseValue(jumpEase_, t);
            SetScrollOffset(jumpFrom_ + (jumpTo_ - jumpFrom_) * eased);
        }
        if (t >= 1.f) {
            jumping_ = false;
            if (auto done = std::exchange(jumpDone_, nullptr)) {
                done();
            }
        }
    }
    // A new screen size changes the view without a scroll.
    if (ViewportHeight() != placedViewport_ || CellWidth() != placedWidth_) {
        UpdateVisible(false);
    }
}

std::vector<RecyclingCell*> RecyclingScrollView::VisibleCells() const {
    std::vector<RecyclingCell*> cells;
    for (const Shown& shown : shown_) {
        if (RecyclingCell* cell = shown.cell.Get()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

RecyclingCell* RecyclingScrollView::CellAt(int index) const {
    for (const Shown& shown : shown_) {
        if (shown.index == index) {
            return shown.cell.Get();
        }
    }
    return nullptr;
}

std::size_t RecyclingScrollView::CellCount() const {
    std::size_t count = 0;
    for (const Shown& shown : shown_) {
        count += shown.cell ? 1 : 0;
    }
    for (const Ref<RecyclingCell>& cell : pool_) {
        count += cell ? 1 : 0;
    }
    return count;
}

}  // namespace engine
