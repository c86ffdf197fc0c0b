#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/ItemPackModel.h"
#include "game/data/records/BaseObjectData.h"

// The carton boxes in the store, under "PackageDataSave", each keyed by its box's JsonID. Operations
// take what they need of the box: its JsonID and its world pose.
class PackageSaveData : public BaseObjectData<PackageSaveData> {
public:
    // Goods in a full carton, and the most a blind box reveals.

    std::vector<std::unique_ptr<ItemPackModel>> PackData;

    void Init() override;

    // A carton of goodsItemID filled with GameConst::GoodsInPack items, at the box's position with a zero
    // rotation; saves. An id already stored is an error: logged, nothing changes.
    void CreateNormalPackData(int boxJsonID, glm::vec3 boxPosition, int goodsItemID, int packID);
    // The same for an empty blind box.
    void CreateBlindBoxPackData(int boxJsonID, glm::vec3 boxPosition, int packID);
    // The box's new pose; saves when the box is stored.
    void SavePackPosition(int boxJsonID, glm::vec3 position, glm::quat rotation);
    // Appends all of goodsIds when the box then holds at most GameConst::GoodsInPack, else nothing; saves
    // when appended.
    void RevealAllPack(int boxJsonID, const std::vector<int>& goodsIds);
    // Appends goodsIds (one id) while the box holds fewer than GameConst::GoodsInPack; saves when appended.
    void RevealItem(int boxJsonID, int goodsIds);
    // Removes the first GoodsId from the box and drops the box once empty; saves whenever the box is
    // stored, also when it held no such goods.
    void RemoveGoodsFromPack(int boxJsonID, int GoodsId);
    // Drops the box without saving: the change reaches the store with the record's next save.
    bool RemovePack(int packJsonID);

    static constexpr auto kJsonMembers = std::tuple{
        engine::JsonPolymorphicMember{"PackData", &PackageSaveData::PackData, &ItemPackModel::Types}};

private:
    void CreatePack(int boxJsonID, std::unique_ptr<ItemPackModel> pack, glm::vec3 boxPosition, int packID);
    ItemPackModel* Find(int boxJsonID);
};

extern template class BaseObjectData<PackageSaveData>;
