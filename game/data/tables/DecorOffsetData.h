#pragma once

#include <tuple>

#include "game/data/tables/DecorData.h"

// The base of the decoration rows shown as a region of an atlas (banner, LED): the region's offset,
// which their renderers apply to the texture.
struct DecorOffsetData : DecorData {
    float OffsetX = 0.f;
    float OffsetY = 0.f;

    // The columns of such a row of type Row: the decoration's, then the offset.
    template <class Row>
    static constexpr auto ContentOf() {
        return std::tuple_cat(DecorData::ContentOf<Row>(),
                              std::tuple{BrasselSheets::ContentMember{"OffsetX", &Row::OffsetX},
                                         BrasselSheets::ContentMember{"OffsetY", &Row::OffsetY}});
    }
};
