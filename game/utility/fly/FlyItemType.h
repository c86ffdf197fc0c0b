#pragma once

// The kind of a flying reward icon, which picks its sprite.
enum class FlyItemType { Gold = 0, Gem = 1, ConstructionGold = 100 };
