#pragma once

#include "game/data/tables/ISheetData.h"
#include "game/framework/sheets/ASheetSO.h"

// A table imported from a worksheet, its rows in sheet order, looked up by the key member Key: the
// first row whose key equals the id, none when no row has it. Interface is ISheetData<T> or an
// interface derived from it.
template <class T, auto Key, class Interface = ISheetData<T>>
class SheetTable : public BrasselSheets::ASheetSO<T>, public Interface {
public:
    const T* GetRowByID(int id) const override { return this->template FindRow<Key>(this->Collection, id); }
};
