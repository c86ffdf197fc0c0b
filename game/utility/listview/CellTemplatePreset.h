#pragma once

#include <string>

#include "engine/assets/Prefab.h"

// The cell template a list view uses for items of one class.
struct CellTemplatePreset {
    // Its root carries a BaseCellView.
    engine::Prefab CellTemplate;
    // The row's size along the scroll direction, in interface units.
    float CellSize = 0.f;
    // The short class name of the items it shows, e.g. "ProductPriceTagItemInfo".
    std::string DataTypeClassName;
};
