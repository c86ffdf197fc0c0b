#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

// ISheetData<> is a static table as the data storage holds it; ISheetData<T> answers rows of type T.
template <class T = void>
class ISheetData;

template <>
class ISheetData<void> {
public:
    virtual ~ISheetData() = default;
    // The table's row type (the decoration shop keeps it in its cells).
    virtual std::type_index DataType() const = 0;
};

template <class T>
class ISheetData : public ISheetData<> {
public:
    std::type_index DataType() const override { return typeid(T); }
    // The row with that id; each table says what it answers when no row has it.
    virtual const T* GetRowByID(int id) const = 0;

protected:
    // The first row, in order, whose key member equals the id; none when no row has it.
    template <auto Key>
    static const T* FindRow(const std::vector<T>& rows, int id) {
        for (const T& row : rows) {
            if (row.*Key == id) {
                return &row;
            }
        }
        return nullptr;
    }
};
