#pragma once

#include <string>
#include <tuple>

#include "game/data/tables/DecorSource.h"
#include "game/framework/sheets/ContentMember.h"

// The base of the decoration rows: the price in diamonds, where it is had from, and the catalogue key
// of its look.
struct DecorData {
    int ID = 0;
    int Price = 0;
    DecorSource Source = DecorSource::Shop;
    std::string Path{};

    // The columns of a decoration row of type Row, which adds its own after these.
    template <class Row>
    static constexpr auto ContentOf() {
        return std::tuple{BrasselSheets::ContentMember{"ID", &Row::ID},
                          BrasselSheets::ContentMember{"Price", &Row::Price},
                          BrasselSheets::ContentMember{"Source", &Row::Source},
                          BrasselSheets::ContentMember{"Path", &Row::Path}};
    }
};
