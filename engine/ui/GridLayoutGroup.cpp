#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnsFor(std::size_t childCount) const {
    const int count = static_cast<int>(childCount);
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            return std::max(1, (count + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible:
            break;
    }
    const float inner = GetRectTransform().Size().x - Padding().left - Padding().right;
    return std::max(1,
                    static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
}

int GridLayoutGroup::RowsFor(std::size_t childCount, int columns) {
    return (static_cast<int>(childCount) + columns - 1) / columns;
}

int GridLayoutGroup::ColumnCount() const {
    return ColumnsFor(LayoutChildren().size());
}

void GridLayoutGroup::ApplyLayout() {
    const auto& children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const int columns = std::min(ColumnsFor(children.size()), static_cast<int>(children.size()));
    const int rows = RowsFor(children.size(), columns);
    const glm::vec2 grid(
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y);
    const glm::vec2 inner = GetRectTransform().Size() -
                            glm::vec2(Padding().left + Padding().right, Padding().top + Padding().bottom);
    const glm::vec2 start(Padding().left + (inner.x - grid.x) * HorizontalFraction(ChildAlignment()),
                          Padding().top + (inner.y - grid.y) * VerticalFraction(ChildAlignment()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        Place(*children[i], start.x + column * (cellSize_.x + spacing_.x),
              start.y + row * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y);
    }
}

float GridLayoutGroup::PreferredWidth() const {
    const std::size_t count = LayoutChildren().size();
    int columns = 0;
    if (constraint_ == Constraint::Flexible) {
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        columns = ColumnsFor(count);
    }
    columns = std::max(columns, 1);
    return Padding().left + Padding().right + static_cast<float>(columns) * cellSize_.x +
           static_cast<float>(columns - 1) * spacing_.x;
}

float GridLayoutGroup::PreferredHeight() const {
    const std::size_t count = LayoutChildren().size();
    const int rows = std::max(1, RowsFor(count, ColumnsFor(count)));
    return Padding().top + Padding().bottom + static_cast<float>(rows) * cellSize_.y +
           static_cast<float>(rows - 1) * spacing_.y;
}

}  // namespace engine
