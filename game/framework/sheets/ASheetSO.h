#pragma once

#include <tuple>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"

namespace BrasselSheets {

// The base of a static table asset: its rows, one per worksheet row, in sheet order. Each table
// class adds its own lookups. Rows are only read while the game plays.
template <class T>
class ASheetSO : public engine::DataAsset {
public:
    using Row = T;

    std::vector<T> Collection;

    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"Collection", &ASheetSO::Collection}};
};

}  // namespace BrasselSheets
