#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/framework/sheets/ContentAssetAttribute.h"
#include "game/framework/sheets/ContentMember.h"
#include "game/framework/sheets/CsvSheet.h"
#include "game/framework/sheets/IOnBindingCompleted.h"
#include "game/framework/sheets/SheetImportError.h"
#include "game/framework/sheets/StringConverter.h"

namespace BrasselSheets {

// Turns a worksheet into a table asset. The first row names the columns; every later row becomes one
// row of the table, in order, each cell converted by StringConverter into the member its column names
// (TTable::Row::kContent). An empty cell takes the converter's neutral value. What makes the table
// itself wrong is an error naming the file, the row and the column, and no table is made:
// - a cell (or a part of a list cell) that is not empty and does not hold a value of its member's
//   type, where a number, date, enumeration or boolean is wanted: it would otherwise become 0 unseen;
// - a header that is missing, has an unnamed or repeated column, a column the row type does not have,
//   or lacks one of the row type's columns;
// - a row with more or fewer cells than the header (rows with every cell empty are skipped);
// - with a primary key (TTable::kContentAsset), a key cell that is empty, does not hold a value of the
//   key's type, or repeats an earlier row's key.
// An empty cell of a list column is an empty list.
// A table that implements IOnBindingCompleted is told once every row is in.
class SheetImporter {
public:
    template <class TTable>
    static std::shared_ptr<TTable> Import(std::string_view csvText, const std::string& file) {
        using Row = typename TTable::Row;
        const CsvSheet sheet = CsvSheet::Parse(csvText, file);
        const auto& records = sheet.Records();
        if (records.empty() || IsBlank(records.front())) {
            throw SheetImportError(file, 0, {}, "the sheet has no header row");
        }
        const CsvSheet::Record& header = records.front();
        const std::vector<std::size_t> cellOf = MapColumns(header, ColumnsOf<Row>(), file);
        const std::optional<std::size_t> key = KeyMember<TTable, Row>();

        auto table = std::make_shared<TTable>();
        std::map<std::string, int> keyRows;
        for (std::size_t r = 1; r < records.size(); ++r) {
            const CsvSheet::Record& record = records[r];
            if (IsBlank(record)) {
                continue;
            }
            if (record.cells.size() != header.cells.size()) {
                throw SheetImportError(file, record.row, {},
                                       "the row has " + std::to_string(record.cells.size()) +
                                           " cells where the header has " +
                                           std::to_string(header.cells.size()));
            }
            Row row{};
            BindRow(
                row, record, header, cellOf, key, keyRows, file,
                std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Row::kContent)>>>{});
            table->Collection.push_back(std::move(row));
        }
        if constexpr (std::is_base_of_v<IOnBindingCompleted, TTable>) {
            table->OnBindingCompleted();
        }
        return table;
    }

private:
    template <class Row>
    static std::vector<std::string_view> ColumnsOf() {
        return std::apply(
            [](const auto&... member) { return std::vector<std::string_view>{member.Column()...}; },
            Row::kContent);
    }

    // The index of the primary key among the row's members, when the table names one.
    template <class TTable, class Row>
    static std::optional<std::size_t> KeyMember() {
        if constexpr (requires { TTable::kContentAsset; }) {
            const std::string_view primaryKey = TTable::kContentAsset.PrimaryKey;
            if (primaryKey.empty()) {
                return std::nullopt;
            }
            const auto columns = ColumnsOf<Row>();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                if (columns[i] == primaryKey) {
                    return i;
                }
            }
            throw std::logic_error("Primary key '" + std::string(primaryKey) + "' is not a column of " +
                                   engine::FullTypeName<Row>());
        } else {
            return std::nullopt;
        }
    }

    template <class Row, std::size_t... I>
    static void BindRow(Row& row, const CsvSheet::Record& record, const CsvSheet::Record& header,
                        const std::vector<std::size_t>& cellOf, std::optional<std::size_t> key,
                        std::map<std::string, int>& keyRows, const std::string& file,
                        std::index_sequence<I...>) {
        (BindCell(row, std::get<I>(Row::kContent), record, header.cells[cellOf[I]], record.cells[cellOf[I]],
                  key == I, keyRows, file),
         ...);
    }

    template <class Row, class Record, class Value>
    static void BindCell(Row& row, const ContentMember<Record, Value>& member, const CsvSheet::Record& record,
                         const std::string& column, const std::string& cell, bool isKey,
                         std::map<std::string, int>& keyRows, const std::string& file) {
        using Extension::StringConverter;
        Value& value = row.*member.pointer;
        if constexpr (IsVector<Value>::value) {
            if (isKey) {
                throw std::logic_error("The list column '" + column + "' cannot be a primary key");
            }
            using Element = typename Value::value_type;
            std::string offending;
            if (!StringConverter::HoldsEach<Element>(cell, member.content.Delimiter, offending)) {
                throw SheetImportError(file, record.row, column,
                                       "'" + offending + "' is not a " + engine::FullTypeName<Element>());
            }
            // An empty cell is an empty list, not a list of one neutral value.
            value = Trim(cell).empty() ? Value{}
                                       : StringConverter::Convert<typename Value::value_type>(
                                             cell, member.content.Delimiter);
        } else if (isKey) {
            const std::string keyText(Trim(cell));
            if (keyText.empty()) {
                throw SheetImportError(file, record.row, column, "the key cell is empty");
            }
            if (!StringConverter::TryConvert(keyText, value)) {
                throw SheetImportError(
                    file, record.row, column,
                    "'" + keyText + "' is not a key of type " + engine::FullTypeName<Value>());
            }
            if (const auto [earlier, added] = keyRows.emplace(KeyIdentity(value, keyText), record.row);
                !added) {
                throw SheetImportError(
                    file, record.row, column,
                    "the key '" + keyText + "' repeats row " + std::to_string(earlier->second));
            }
        } else {
            std::string offending;
            if (!StringConverter::HoldsEach<Value>(cell, std::nullopt, offending)) {
                throw SheetImportError(file, record.row, column,
                                       "'" + offending + "' is not a " + engine::FullTypeName<Value>());
            }
            value = StringConverter::Convert<Value>(cell);
        }
    }

    // Keys that are numbers compare as numbers: "05" repeats "5".
    template <class Value>
    static std::string KeyIdentity(const Value& value, const std::string& keyText) {
        if constexpr (std::is_enum_v<Value>) {
            return std::to_string(static_cast<std::underlying_type_t<Value>>(value));
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return std::to_string(value);
        } else {
            return keyText;
        }
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    // For each of the row's columns, where its cell stands in a record.
    static std::vector<std::size_t> MapColumns(const CsvSheet::Record& header,
                                               const std::vector<std::string_view>& columns,
                                               const std::string& file);
    static bool IsBlank(const CsvSheet::Record& record);
    static std::string_view Trim(std::string_view text);
};

}  // namespace BrasselSheets
