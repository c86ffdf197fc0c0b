#pragma once

#include "game/framework/statics/StaticSlots.h"
#include "support/TestWorld.h"

namespace testing_support {

// A TestWorld whose framework statics (service slots, the message hub, the service root) start and
// end empty, so each test sees a fresh run.
class GameTestWorld : public TestWorld {
protected:
    GameTestWorld() { framework::StaticSlots::ResetAll(); }
    ~GameTestWorld() override { framework::StaticSlots::ResetAll(); }
};

}  // namespace testing_support
