#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/models/MoveableObjectModel.h"
#include "game/data/records/BaseObjectData.h"

// The placed decorations, under "DecorDataSave": loaded at start-up and not used since.
class DecorSaveData : public BaseObjectData<DecorSaveData> {
public:
    std::vector<MoveableObjectModel> DecorData;

    void Init() override;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"DecorData", &DecorSaveData::DecorData}};
};

extern template class BaseObjectData<DecorSaveData>;
