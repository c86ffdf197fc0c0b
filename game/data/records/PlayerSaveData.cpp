#include "game/data/records/PlayerSaveData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/records/BaseObjectDataJson.h"
#include "game/data/records/IOnExpValueChangeable.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ExpLevel.h"
#include "game/framework/messages/MessageShortcut.h"

template class BaseObjectData<PlayerSaveData>;

void PlayerSaveData::Init() {
    prefString = "PlayerSave";
    BaseObjectData::Init();
}

void PlayerSaveData::MarkInitFirstTime() {
    initFirstTime = true;
    Save();
}

void PlayerSaveData::AddExp(int amount) {
    const int before = exp;
    // Summed wide, so a huge amount saturates instead of wrapping into a negative total.
    const std::int64_t sum = static_cast<std::int64_t>(before) + amount;
    exp = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Save();
    const int after = exp;
    Fennick::Soft::MessageShortcut::Execute<IOnExpValueChangeable>(
        [before, after](IOnExpValueChangeable& subscriber) { subscriber.OnValueChange(before, after); });
}

void PlayerSaveData::SetPlayerInfos(GenderEnum genderType, const std::string& playerName, int npcAvatarID) {
    gender = genderType;
    name = playerName;
    idSpriteNPC = npcAvatarID;
    Save();
}

void PlayerSaveData::SetStoreName(const std::string& newStoreName) {
    storeName = newStoreName;
    Save();
}

int PlayerSaveData::GetCurrentLevel() const {
    return LevelOfExp(exp);
}

int PlayerSaveData::LevelOfExp(int expToCheck) {
    const ExpLevel* levels = Database::Get<ExpLevel>();
    int leftover = 0;
    const ExpLevelInfo* row = levels ? levels->GetLevel(expToCheck, leftover) : nullptr;
    return row ? row->Level : 0;
}
