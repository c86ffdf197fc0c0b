#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"
#include "game/data/tables/ISheetData.h"

// All the static tables of the game, a data asset. Its stored form, m_datas, names each table by its
// catalogue key, in order; after the asset is read the tables are loaded into the run-time list.
class DataStorage : public engine::DataAsset {
public:
    // The table stored under a catalogue key; none when the key names no table that loads.
    using TableLoader = std::function<std::shared_ptr<ISheetData<>>(const std::string& key)>;

    DataStorage() = default;
    explicit DataStorage(std::vector<std::shared_ptr<ISheetData<>>> tables) : datas(std::move(tables)) {}

    // The first table whose own type is exactly T (a table of a type derived from T, or T an
    // interface, never matches); none when the storage has none.
    template <class T>
    const T* Get() const {
        for (const auto& data : datas) {
            // Through the raw pointer: clang warns on a call (operator*) inside typeid.
            if (const ISheetData<>* table = data.get(); table && typeid(*table) == typeid(T)) {
                return static_cast<const T*>(table);
            }
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<ISheetData<>>>& Datas() const { return datas; }
    const std::vector<std::string>& StoredKeys() const { return m_datas; }

    // Rebuilds the tables from the stored keys. Throws std::runtime_error naming the first key that
    // does not load: the game cannot run on a storage that lacks a table.
    void OnAfterDeserialize(const TableLoader& load);

private:
    std::vector<std::shared_ptr<ISheetData<>>> datas;
    std::vector<std::string> m_datas;

public:
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"m_datas", &DataStorage::m_datas}};
};
