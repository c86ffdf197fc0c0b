#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/clock/ListenerList.h"
#include "game/world/spawner/ICounterLevel.h"

// The store's building: hides the walls that bought expansions open and passes counter licences on
// to the counter that grows with them.
class ShopHouseManager : public engine::Component {
public:
    // In expansion order: wall i goes with the (i + 1)-th expansion.
    std::vector<engine::Ref<engine::GameObject>> Walls;
    engine::Ref<engine::Component> _cashierCounter;

    // Raised for every wall an expansion purchase hides; shelves stop counting it as an overlap.
    static inline ListenerList<engine::GameObject&> OnDisableWallBlock;

    // Hides the walls of the expansions bought so far, without raising the event.
    void Start() override;

    // Hides and reports every wall below the licence id, those hidden before included.
    void OnPaidExpandLicense(int licenseDataID);
    // One more counter level; the id is not used.
    void OnPaidCounterLicense(int licenseDataID);
    // Hides that wall when the index is valid.
    void UnlockWall(int licenseDataID);

private:
    engine::GameObject* Wall(int index) const;
};
