#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/Json.h"
#include "game/data/tables/GameTables.h"
#include "game/framework/sheets/ASheetSO.h"
#include "game/framework/sheets/SheetImporter.h"
#include "tools/sheet-import/SheetTables.h"

namespace {

// The rows of an asset table as a worksheet gives them, each ID once.
template <class Row>
class AssetTableRows : public BrasselSheets::ASheetSO<Row> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Magic,
                                                                        "ID"};
};

}  // namespace

// The game's static tables, one per worksheet assets/tables/<Name>.csv. Sheet tables are imported as
// they are; asset tables (private rows) are built from the imported rows. A worksheet whose name is not
// registered here fails the build.
void RegisterSheetTables(BrasselSheets::SheetTableRegistry& tables) {
    GameTables::ForEach([&]<class Table>(std::type_identity<Table>, const std::string& name) {
        using Row = typename Table::Row;
        if constexpr (std::is_base_of_v<BrasselSheets::ASheetSO<Row>, Table>) {
            tables.Register<Table>(name);
        } else {
            tables.Register(name, [](std::string_view csvText, const std::string& file) {
                auto rows = BrasselSheets::SheetImporter::Import<AssetTableRows<Row>>(csvText, file);
                return engine::WriteJson(Table(std::move(rows->Collection)), 2) + "\n";
            });
        }
    });
}
