// Worksheet text through the importer the build runs (tools/sheet-import), and cell text through
// StringConverter. The first byte picks one of the game's tables, or the converter alone; the rest
// is the CSV text or the cell. A sheet either imports or fails with a SheetImportError, and a table
// it imports loads back the way the game loads it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/serial/Json.h"
#include "engine/text/Decimal.h"
#include "game/data/tables/GameTables.h"
#include "game/data/tables/ItemType.h"
#include "game/framework/sheets/DateTime.h"
#include "game/framework/sheets/SheetImportError.h"
#include "game/framework/sheets/SheetTableRegistry.h"
#include "game/framework/sheets/StringConverter.h"
#include "tools/sheet-import/SheetTables.h"

namespace {

using BrasselSheets::Extension::DateTime;
using BrasselSheets::Extension::StringConverter;

template <class... T>
void ConvertCell(std::string_view cell) {
    (StringConverter::Convert<T>(cell), ...);
    (StringConverter::Convert<T>(cell, ";"), ...);
    (StringConverter::Convert<T>(cell, ""), ...);
}

template <class... T>
void TryConvertCell(std::string_view cell) {
    (
        (void)[&] {
            T value{};
            StringConverter::TryConvert(cell, value);
        }(),
        ...);
}

void Cell(std::string_view cell) {
    ConvertCell<std::string, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                std::uint32_t, std::int64_t, std::uint64_t, char16_t, bool, float, double>(cell);
    ConvertCell<engine::Decimal, DateTime, glm::vec2, glm::vec3, glm::vec4, glm::ivec2, glm::ivec3,
                engine::Rect, engine::RectInt, engine::Bounds, engine::BoundsInt, engine::Color,
                engine::Color32, ItemType>(cell);
    TryConvertCell<std::int32_t, std::uint64_t, double, engine::Decimal, DateTime, ItemType>(cell);
    StringConverter::SplitCommaSeparatedFloats(cell, 4);

    // A table asset stores a date as its text; that text must read back as the same date.
    DateTime date{};
    if (StringConverter::TryConvert(cell, date)) {
        DateTime again{};
        if (!BrasselSheets::Extension::TryParseDateTime(BrasselSheets::Extension::DateTimeText(date),
                                                        again) ||
            again != date) {
            std::fprintf(stderr, "date text %s does not read back\n",
                         BrasselSheets::Extension::DateTimeText(date).c_str());
            std::abort();
        }
    }
}

// Imports the sheet as the build does, then loads the written table as the game does.
template <class Table>
void Sheet(const BrasselSheets::SheetTableRegistry& tables, const std::string& name, std::string_view csv) {
    std::string json;
    try {
        json = (*tables.Find(name))(csv, name + ".csv");
    } catch (const BrasselSheets::SheetImportError&) {
        return;
    }
    Table table;
    std::string error;
    if (!engine::TryReadInto(json, table, &error)) {
        std::fprintf(stderr, "table %s imports but does not load: %s\n", name.c_str(), error.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const BrasselSheets::SheetTableRegistry tables = [] {
        BrasselSheets::SheetTableRegistry registry;
        RegisterSheetTables(registry);
        return registry;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t choice = data[0] % (tables.Names().size() + 1);

    std::size_t index = 0;
    GameTables::ForEach([&]<class Table>(std::type_identity<Table>, const std::string& name) {
        if (index++ == choice) {
            Sheet<Table>(tables, name, text);
        }
    });
    if (choice == tables.Names().size()) {
        Cell(text);
    }
    return 0;
}
