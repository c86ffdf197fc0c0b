#pragma once

namespace Utility {

enum class PlaneEnum {
    Oxy = 0,
    Oxz = 1,
    Oyz = 2,
};

}  // namespace Utility
