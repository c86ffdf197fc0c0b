#pragma once

// The resource a reward burst flies to, one top-bar icon each.
enum class EffectFlyType { Cash = 0, Diamond = 1, Exp = 2, Energy = 3, Box = 4 };
