#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RecyclingCell;
class ScrollRect;

// A vertical list or grid over a data set of any size that makes only the cells in view. The data
// count comes from a delegate, the cells from another: it asks for the cell of an index, and the
// delegate takes a pooled one with DequeueReusableCell(identifier) or builds a new one, then binds it
// to the index. Cells scrolled out of view go back to the pool, inactive.
// Rows run top to bottom, cellsPerRow cells each; with fitCellsToWidth the cells share the width.
// Rows are CellSize().y high unless a row-height delegate gives each row its own height (read
// again at every ReloadData).
// It drives the ScrollRect on its object (added if missing, vertical only) and that rect's content
// (created under the viewport if missing): anchored to the top, as tall as all rows.
class RecyclingScrollView : public UiBehaviour {
public:
    using CountDelegate = std::function<int()>;
    using CellDelegate = std::function<RecyclingCell*(RecyclingScrollView& view, int index)>;
    using RowHeightDelegate = std::function<float(int row)>;

    void SetDataCount(CountDelegate count) { countDelegate_ = std::move(count); }
    void SetCellView(CellDelegate cell) { cellDelegate_ = std::move(cell); }
    // An empty delegate puts back the uniform CellSize().y; negative heights count as 0.
    void SetRowHeight(RowHeightDelegate height) { rowHeightDelegate_ = std::move(height); }
    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    int CellsPerRow() const { return cellsPerRow_; }
    void SetCellsPerRow(int cells) { cellsPerRow_ = cells < 1 ? 1 : cells; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    const UiPadding& Padding() const { return padding_; }
    void SetPadding(const UiPadding& padding) { padding_ = padding; }
    bool FitCellsToWidth() const { return fitCellsToWidth_; }
    void SetFitCellsToWidth(bool fit) { fitCellsToWidth_ = fit; }
    float JumpDuration() const { return jumpDuration_; }
    void SetJumpDuration(float seconds) { jumpDuration_ = seconds; }
    Ease JumpEase() const { return jumpEase_; }
    void SetJumpEase(Ease ease) { jumpEase_ = ease; }

    ScrollRect& GetScrollRect();
    RectTransform& Content();

    // A pooled cell of this identifier, active again; null when the delegate must build one.
    RecyclingCell* DequeueReusableCell(const std::string& identifier);

    // Reads the count again, sizes the content and binds every visible cell anew. Keeps the scroll
    // offset as far as the new content allows.
    void ReloadData();
    // Binds the visible cells again, for data that changed in place.
    void RefreshVisibleCells();
    // Scrolls the row of `index` to the top, or as near as the content allows; animated over
    // JumpDuration of real time (JumpEase, out-cubic unless set), or at once. onComplete runs when it gets
    // there, or when a drag cuts it short.
    void JumpToIndex(int index, bool animated = false, std::function<void()> onComplete = {});
    bool IsJumping() const { return jumping_; }

    int DataCount() const { return count_; }
    // How far the content is scrolled down from its top.
    float ScrollOffset();
    void SetScrollOffset(float offset);
    // The cells in view, by data index.
    std::vector<RecyclingCell*> VisibleCells() const;
    RecyclingCell* CellAt(int index) const;
    // Every cell it holds, in view or pooled.
    std::size_t CellCount() const;

    void Awake() override;
    void OnUiEnable() override;
    void OnUiDisable() override;
    void LateUpdate() override;

private:
    struct Shown {
        int index;
        Ref<RecyclingCell> cell;
    };

    int RowCount() const;
    float RowPitch() const { return cellSize_.y + spacing_.y; }
    bool UniformRows() const { return !rowHeightDelegate_; }
    // Built from the delegate when the row count has changed since (ReloadData empties it).
    const std::vector<float>& RowTops() const;
    // A row's top below the first row's, and its height.
    float RowTop(int row) const;
    float RowHeight(int row) const;
    // The rows that overlap [top, bottom) below the content's padding, as first and last.
    std::pair<int, int> RowsOverlapping(float top, float bottom) const;
    float ContentHeight() const;
    float ViewportHeight();
    float CellWidth();
    void Recycle(RecyclingCell& cell);
    // Shows the cells for the current offset; `rebind` binds every one anew.
    void UpdateVisible(bool rebind);
    void Place(RecyclingCell& cell, int index, float cellWidth);

    CountDelegate countDelegate_;
    CellDelegate cellDelegate_;
    RowHeightDelegate rowHeightDelegate_;
    // With the row-height delegate: each row's top, then the end of the last row plus spacing.
    mutable std::vector<float> rowTops_;
    Ref<ScrollRect> scrollRect_;
    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    UiPadding padding_;
    int cellsPerRow_ = 1;
    bool fitCellsToWidth_ = false;
    int count_ = 0;
    std::vector<Shown> shown_;
    std::vector<Ref<RecyclingCell>> pool_;
    float placedWidth_ = -1.f;
    float placedViewport_ = -1.f;
    UiListenerId scrollListener_ = 0;
    bool updating_ = false;

    bool jumping_ = false;
    float jumpFrom_ = 0.f;
    float jumpTo_ = 0.f;
    float jumpElapsed_ = 0.f;
    float jumpDuration_ = 0.2f;
    Ease jumpEase_ = Ease::OutCubic;
    std::function<void()> jumpDone_;
};

}  // namespace engine
