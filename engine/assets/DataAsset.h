#pragma once

namespace engine {

// Base of data assets: objects of data that live outside any scene (tables, settings, formatters),
// loaded through the AssetCatalog and shared by whoever holds them.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    virtual ~DataAsset() = default;
};

}  // namespace engine
