#include "game/framework/sheets/SheetTableRegistry.h"

#include <stdexcept>
#include <utility>

namespace BrasselSheets {

void SheetTableRegistry::Register(const std::string& tableName, Importer importer) {
    if (!importers_.emplace(tableName, std::move(importer)).second) {
        throw std::logic_error("SheetTableRegistry: table '" + tableName + "' is registered twice");
    }
}

const SheetTableRegistry::Importer* SheetTableRegistry::Find(const std::string& tableName) const {
    const auto found = importers_.find(tableName);
    return found == importers_.end() ? nullptr : &found->second;
}

std::vector<std::string> SheetTableRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, importer] : importers_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace BrasselSheets
