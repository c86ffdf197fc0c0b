#pragma once

// The decoration categories the shop's preview cameras look at, in the order of their cameras.
enum class DecorTypeEnum : int {
    InnerWall = 0,
    OuterWall = 1,
    Ceiling = 2,
    Floor = 3,
    NameBanner = 4,
};
