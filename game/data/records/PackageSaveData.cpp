#include "game/data/records/PackageSaveData.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/data/GameConst.h"

#include "engine/core/Log.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/models/NormalPackModel.h"
#include "game/data/records/BaseObjectDataJson.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Pack.h"

template class BaseObjectData<PackageSaveData>;

void PackageSaveData::Init() {
    prefString = "PackageDataSave";
    BaseObjectData::Init();
}

void PackageSaveData::CreateNormalPackData(int boxJsonID, glm::vec3 boxPosition, int goodsItemID,
                                           int packID) {
    auto pack = std::make_unique<NormalPackModel>();
    pack->ItemIds.assign(GameConst::GoodsInPack, goodsItemID);
    CreatePack(boxJsonID, std::move(pack), boxPosition, packID);
}

void PackageSaveData::CreateBlindBoxPackData(int boxJsonID, glm::vec3 boxPosition, int packID) {
    CreatePack(boxJsonID, std::make_unique<BlindBoxPackModel>(), boxPosition, packID);
}

void PackageSaveData::CreatePack(int boxJsonID, std::unique_ptr<ItemPackModel> pack, glm::vec3 boxPosition,
                                 int packID) {
    if (ModelsExtension::ContainsKey(PackData, boxJsonID)) {
        engine::Log::Error("This pack has exist");
        return;
    }
    pack->ID = packID;
    pack->Position = boxPosition;
    ModelsExtension::Add(PackData, boxJsonID, std::move(pack));
    Save();
}

void PackageSaveData::SavePackPosition(int boxJsonID, glm::vec3 position, glm::quat rotation) {
    if (ItemPackModel* pack = Find(boxJsonID)) {
        pack->Position = position;
        pack->Rotation = rotation;
        Save();
    }
}

namespace {

// The blind box a blind-box carton was filled with; -1 for other cartons or an unknown pack row.
int BlindBoxItemID(const ItemPackModel& pack) {
    if (!dynamic_cast<const BlindBoxPackModel*>(&pack)) {
        return -1;
    }
    const Pack* packs = Database::Get<Pack>();
    const PackData* row = packs ? packs->GetRowByID(pack.ID) : nullptr;
    return row && row->ID == pack.ID ? row->ItemID : -1;
}

}  // namespace

int PackageSaveData::NextUnrevealedSlot(const ItemPackModel& pack, int from) {
    const int blindBox = BlindBoxItemID(pack);
    const std::vector<int>& ids = pack.ItemIds;
    for (int slot = from; slot < GameConst::GoodsInPack; ++slot) {
        if (slot >= static_cast<int>(ids.size()) || (blindBox >= 0 && ids[slot] == blindBox)) {
            return slot;
        }
    }
    return -1;
}

void PackageSaveData::RevealAllPack(int boxJsonID, const std::vector<int>& goodsIds) {
    ItemPackModel* pack = Find(boxJsonID);
    if (!pack) {
        return;
    }
    std::vector<int> slots;
    for (int slot = NextUnrevealedSlot(*pack, 0); slot >= 0 && slots.size() < goodsIds.size();
         slot = NextUnrevealedSlot(*pack, slot + 1)) {
        slots.push_back(slot);
    }
    if (slots.size() < goodsIds.size()) {
        return;
    }
    std::vector<int>& ids = pack->ItemIds;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto slot = static_cast<std::size_t>(slots[i]);
        if (slot < ids.size()) {
            ids[slot] = goodsIds[i];
        } else {
            ids.push_back(goodsIds[i]);  // the slots past the end come in order
        }
    }
    Save();
}

void PackageSaveData::RevealItem(int boxJsonID, int goodsIds) {
    RevealAllPack(boxJsonID, {goodsIds});
}

void PackageSaveData::RemoveGoodsFromPack(int boxJsonID, int GoodsId) {
    ItemPackModel* pack = Find(boxJsonID);
    if (!pack) {
        return;
    }
    std::vector<int>& ids = pack->ItemIds;
    if (const auto found = std::find(ids.begin(), ids.end(), GoodsId); found != ids.end()) {
        ids.erase(found);
    }
    if (ids.empty()) {
        ModelsExtension::Remove(PackData, boxJsonID);
    }
    Save();
}

void PackageSaveData::RemoveGoodsFromPack(int boxJsonID, int GoodsId, int slotIndex) {
    ItemPackModel* pack = Find(boxJsonID);
    const int blindBox = pack ? BlindBoxItemID(*pack) : -1;
    if (blindBox < 0 || slotIndex < 0 || slotIndex >= GameConst::GoodsInPack) {
        RemoveGoodsFromPack(boxJsonID, GoodsId);
        return;
    }
    std::vector<int>& ids = pack->ItemIds;
    ids.resize(static_cast<std::size_t>(GameConst::GoodsInPack), blindBox);
    ids[static_cast<std::size_t>(slotIndex)] = EmptySlot;
    if (std::all_of(ids.begin(), ids.end(), [](int id) { return id < 0; })) {
        ModelsExtension::Remove(PackData, boxJsonID);
    }
    Save();
}

bool PackageSaveData::RemovePack(int packJsonID) {
    return ModelsExtension::Remove(PackData, packJsonID);
}

ItemPackModel* PackageSaveData::Find(int boxJsonID) {
    ItemPackModel* pack = nullptr;
    ModelsExtension::TryGetValue(PackData, boxJsonID, pack);
    return pack;
}
