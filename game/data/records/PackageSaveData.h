#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/ItemPackModel.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/records/BaseObjectData.h"

// The carton boxes in the store, under "PackageDataSave", each keyed by its box's JsonID. Operations
// take what they need of the box: its JsonID and its world pose.
class PackageSaveData : public BaseObjectData<PackageSaveData> {
public:
    // A blind-box carton's entry for a slot whose goods were taken out. A blind-box carton's list
    // reads per slot: the revealed product, the blind box's own item (an entry past the list's end
    // counts as one) or this.
    static constexpr int EmptySlot = -1;

    std::vector<std::unique_ptr<ItemPackModel>> PackData;

    void Init() override;

    // A carton of goodsItemID filled with GameConst::GoodsInPack items, at the box's position with a zero
    // rotation; saves. An id already stored is an error: logged, nothing changes.
    void CreateNormalPackData(int boxJsonID, glm::vec3 boxPosition, int goodsItemID, int packID);
    // The same for an empty blind box.
    void CreateBlindBoxPackData(int boxJsonID, glm::vec3 boxPosition, int packID);
    // The box's new pose; saves when the box is stored.
    void SavePackPosition(int boxJsonID, glm::vec3 position, glm::quat rotation);
    // Writes each revealed product at the next slot that still holds its blind box, when there are
    // enough of them, else nothing; saves when written.
    void RevealAllPack(int boxJsonID, const std::vector<int>& goodsIds);
    // Writes the revealed product (one id) at the first slot that still holds its blind box; saves when
    // written.
    void RevealItem(int boxJsonID, int goodsIds);
    // Removes the first GoodsId from the box and drops the box once empty; saves whenever the box is
    // stored, also when it held no such goods.
    void RemoveGoodsFromPack(int boxJsonID, int GoodsId);
    // The same for the goods taken out of slot slotIndex. A blind-box carton keeps one entry per slot
    // (EmptySlot for a slot taken out), so its other slots keep their places; it is dropped once no
    // slot holds goods.
    void RemoveGoodsFromPack(int boxJsonID, int GoodsId, int slotIndex);
    bool HasPack(int boxJsonID) const { return ModelsExtension::ContainsKey(PackData, boxJsonID); }
    // Drops the box without saving: the change reaches the store with the record's next save.
    bool RemovePack(int packJsonID);

    static constexpr auto kJsonMembers = std::tuple{
        engine::JsonPolymorphicMember{"PackData", &PackageSaveData::PackData, &ItemPackModel::Types}};

private:
    void CreatePack(int boxJsonID, std::unique_ptr<ItemPackModel> pack, glm::vec3 boxPosition, int packID);
    ItemPackModel* Find(int boxJsonID);
    // The first slot that still holds the carton's blind box; -1 when none.
    static int NextUnrevealedSlot(const ItemPackModel& pack, int from);
};

extern template class BaseObjectData<PackageSaveData>;
