#pragma once

#include "engine/serial/JsonMember.h"

enum class GenderEnum { Male = 0, Female = 1, Other = 2 };

template <>
struct engine::JsonEnumRange<GenderEnum> {
    static constexpr GenderEnum first = GenderEnum::Male;
    static constexpr GenderEnum last = GenderEnum::Other;
};
