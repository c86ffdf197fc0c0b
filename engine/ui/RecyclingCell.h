#pragma once

#include <string>

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Marks the root of a cell view in a RecyclingScrollView. Cells of one identifier are alike, so a
// cell scrolled out of view waits, inactive, to show another index of the same kind.
class RecyclingCell final : public UiBehaviour {
public:
    explicit RecyclingCell(std::string identifier = "cell") : identifier_(std::move(identifier)) {}

    const std::string& Identifier() const { return identifier_; }
    // The data index it shows, or -1 while pooled.
    int DataIndex() const { return dataIndex_; }

private:
    friend class RecyclingScrollView;
    std::string identifier_;
    int dataIndex_ = -1;
};

}  // namespace engine
