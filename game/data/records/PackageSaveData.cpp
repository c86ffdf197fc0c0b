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

void PackageSaveData::RevealAllPack(int boxJsonID, const std::vector<int>& goodsIds) {
    ItemPackModel* pack = Find(boxJsonID);
    if (!pack || pack->ItemIds.size() + goodsIds.size() > static_cast<std::size_t>(GameConst::GoodsInPack)) {
        return;
    }
    pack->ItemIds.insert(pack->ItemIds.end(), goodsIds.begin(), goodsIds.end());
    Save();
}

void PackageSaveData::RevealItem(int boxJsonID, int goodsIds) {
    ItemPackModel* pack = Find(boxJsonID);
    if (!pack || pack->ItemIds.size() >= static_cast<std::size_t>(GameConst::GoodsInPack)) {
        return;
    }
    pack->ItemIds.push_back(goodsIds);
    Save();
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

bool PackageSaveData::RemovePack(int packJsonID) {
    return ModelsExtension::Remove(PackData, packJsonID);
}

ItemPackModel* PackageSaveData::Find(int boxJsonID) {
    ItemPackModel* pack = nullptr;
    ModelsExtension::TryGetValue(PackData, boxJsonID, pack);
    return pack;
}
