#pragma once

#include "game/data/models/ItemPackModel.h"

// A blind box, whose ItemIds fill as its goods are revealed.
class BlindBoxPackModel : public ItemPackModel {};
