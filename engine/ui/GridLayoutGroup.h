#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of one size, row by row from the upper-left. The column count fits the
// width (Flexible) or is fixed, or follows from a fixed row count. Child alignment places the grid
// within the padding.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    // Columns for the current width and children.
    int ColumnCount() const;

    void ApplyLayout() override;

    float MinWidth() const override { return PreferredWidth(); }
    float PreferredWidth() const override;
    float MinHeight() const override { return PreferredHeight(); }
    float PreferredHeight() const override;

private:
    int ColumnsFor(std::size_t childCount) const;
    static int RowsFor(std::size_t childCount, int columns);

    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
