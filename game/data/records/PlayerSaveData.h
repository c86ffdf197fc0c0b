#pragma once

#include <string>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"
#include "game/data/records/GenderEnum.h"

// The player's progress and names, under "PlayerSave".
class PlayerSaveData : public BaseObjectData<PlayerSaveData> {
public:
    bool initFirstTime = false;
    int exp = 0;
    std::string name = "Elegant Owner";
    GenderEnum gender = GenderEnum::Male;
    int idSpriteNPC = 0;
    std::string storeName = "Lumo store";

    void Init() override;

    // Whether the first-run preset of the store has been made; it is marked once and never undone.
    bool InitFirstTime() const { return initFirstTime; }
    void MarkInitFirstTime();

    int GetCurrentExp() const { return exp; }
    // The Level of the ExpLevel row the experience reaches; 0 without the table.
    int GetCurrentLevel() const;
    // The same for any experience total.
    static int LevelOfExp(int expToCheck);
    // Adds amount (never going below 0), saves, then tells the IOnExpValueChangeable subscribers the
    // experience before and after.
    void AddExp(int amount);

    void SetPlayerInfos(GenderEnum genderType, const std::string& playerName, int npcAvatarID);
    void SetStoreName(const std::string& newStoreName);

    const std::string& PlayerName() const { return name; }
    int AssistantAvatarID() const { return idSpriteNPC; }
    const std::string& StoreName() const { return storeName; }

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"initFirstTime", &PlayerSaveData::initFirstTime},
                   engine::JsonMember{"exp", &PlayerSaveData::exp},
                   engine::JsonMember{"name", &PlayerSaveData::name},
                   engine::JsonMember{"gender", &PlayerSaveData::gender},
                   engine::JsonMember{"idSpriteNPC", &PlayerSaveData::idSpriteNPC},
                   engine::JsonMember{"storeName", &PlayerSaveData::storeName}};
};

extern template class BaseObjectData<PlayerSaveData>;
