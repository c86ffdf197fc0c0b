#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/models/FurniturePack.h"
#include "game/data/records/BaseObjectData.h"

// The furniture still boxed in shipping containers, under "FurnitureSaveData", each keyed by its
// container's JsonID.
class FurniturePackData : public BaseObjectData<FurniturePackData> {
public:
    std::vector<std::unique_ptr<FurniturePack>> FurniturePacks;

    void Init() override;

    // Stores the pack unless one with its JsonID is stored; saves when stored.
    void AddFurniturePack(std::unique_ptr<FurniturePack> furniturePack);
    bool ContainPack(int jsonID) const;
    // The stored pack with the JsonID of furniturePack (a container's current pack model) takes its
    // pose; saves when there is one.
    void SavePackPosition(const FurniturePack& furniturePack);
    // Drops the last stored pack with the id; saves when there was one.
    bool RemovePack(int jsonID);

    static constexpr auto kJsonMembers = std::tuple{engine::JsonPolymorphicMember{
        "FurniturePacks", &FurniturePackData::FurniturePacks, &FurniturePack::Types}};
};

extern template class BaseObjectData<FurniturePackData>;
