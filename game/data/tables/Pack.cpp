#include "game/data/tables/Pack.h"

const PackData* Pack::GetRowByID(int id) const {
    if (const PackData* row = SheetTable::GetRowByID(id)) {
        return row;
    }
    return Collection.empty() ? nullptr : &Collection.front();
}
