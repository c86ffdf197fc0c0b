#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"

// The store decorations, under "StoreDecorSave": for each slot the equipped id and the ids owned. Id 0
// of every slot is owned and equipped from the start.
class StoreDecorSaveData : public BaseObjectData<StoreDecorSaveData> {
public:
    int innerWallID = 0;
    std::vector<int> ownedInnerWallIDs{0};
    int outerWallID = 0;
    std::vector<int> ownedOuterWallIDs{0};
    int ceilingID = 0;
    std::vector<int> ownedCeilingIDs{0};
    int floorID = 0;
    std::vector<int> ownedFloorIDs{0};
    int bannerID = 0;
    std::vector<int> ownedBannerIDs{0};
    int ledID = 0;
    std::vector<int> ownedLedIDs{0};

    void Init() override;

    // Each Save...ID equips id, owning it first when it is new, and saves (also when nothing changed):
    // buying a decoration and equipping an owned one are the same call.
    void SaveInnerWallID(int id) { Equip(innerWallID, ownedInnerWallIDs, id); }
    void SaveOuterWallID(int id) { Equip(outerWallID, ownedOuterWallIDs, id); }
    void SaveCeilingID(int id) { Equip(ceilingID, ownedCeilingIDs, id); }
    void SaveFloorID(int id) { Equip(floorID, ownedFloorIDs, id); }
    void SaveBannerID(int id) { Equip(bannerID, ownedBannerIDs, id); }
    void SaveLedID(int id) { Equip(ledID, ownedLedIDs, id); }

    int InnerWallID() const { return innerWallID; }
    int OuterWallID() const { return outerWallID; }
    int CeilingID() const { return ceilingID; }
    int FloorID() const { return floorID; }
    int BannerID() const { return bannerID; }
    int LedID() const { return ledID; }

    bool IsOwnedInnerWall(int id) const { return Owns(ownedInnerWallIDs, id); }
    bool IsOwnedOuterWall(int id) const { return Owns(ownedOuterWallIDs, id); }
    bool IsOwnedCeiling(int id) const { return Owns(ownedCeilingIDs, id); }
    bool IsOwnedFloor(int id) const { return Owns(ownedFloorIDs, id); }
    bool IsOwnedBanner(int id) const { return Owns(ownedBannerIDs, id); }
    bool IsOwnedLed(int id) const { return Owns(ownedLedIDs, id); }

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"innerWallID", &StoreDecorSaveData::innerWallID},
                   engine::JsonMember{"ownedInnerWallIDs", &StoreDecorSaveData::ownedInnerWallIDs},
                   engine::JsonMember{"outerWallID", &StoreDecorSaveData::outerWallID},
                   engine::JsonMember{"ownedOuterWallIDs", &StoreDecorSaveData::ownedOuterWallIDs},
                   engine::JsonMember{"ceilingID", &StoreDecorSaveData::ceilingID},
                   engine::JsonMember{"ownedCeilingIDs", &StoreDecorSaveData::ownedCeilingIDs},
                   engine::JsonMember{"floorID", &StoreDecorSaveData::floorID},
                   engine::JsonMember{"ownedFloorIDs", &StoreDecorSaveData::ownedFloorIDs},
                   engine::JsonMember{"bannerID", &StoreDecorSaveData::bannerID},
                   engine::JsonMember{"ownedBannerIDs", &StoreDecorSaveData::ownedBannerIDs},
                   engine::JsonMember{"ledID", &StoreDecorSaveData::ledID},
                   engine::JsonMember{"ownedLedIDs", &StoreDecorSaveData::ownedLedIDs}};

private:
    void Equip(int& equipped, std::vector<int>& owned, int id);
    static bool Owns(const std::vector<int>& owned, int id);
};

extern template class BaseObjectData<StoreDecorSaveData>;
