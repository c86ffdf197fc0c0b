#pragma once

#include "game/data/models/ItemPackModel.h"

// A carton of one goods kind, filled when it is made.
class NormalPackModel : public ItemPackModel {};
