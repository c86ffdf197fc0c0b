#pragma once

// The stick whose background never moves.

#include "game/world/player/Joystick.h"

class FixedJoystick final : public Joystick {};
