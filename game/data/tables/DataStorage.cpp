#include "game/data/tables/DataStorage.h"

#include <stdexcept>

void DataStorage::OnAfterDeserialize(const TableLoader& load) {
    std::vector<std::shared_ptr<ISheetData<>>> tables;
    tables.reserve(m_datas.size());
    for (const std::string& key : m_datas) {
        std::shared_ptr<ISheetData<>> table = load(key);
        if (!table) {
            throw std::runtime_error("the data storage names '" + key + "', which does not load as a table");
        }
        tables.push_back(std::move(table));
    }
    datas = std::move(tables);
}
