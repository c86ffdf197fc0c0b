#pragma once

#include <array>

#include "engine/core/EnumMember.h"

namespace BrasselSheets {

// How a table class is filled from its worksheet. The importer reads every kind the same way: one
// row per worksheet row, columns matched to members by name.
enum class ImportType { BindData = 0, Magic = 1, Automatic = 2, Manual = 3 };

constexpr auto EnumMembers(ImportType) {
    return std::array{engine::EnumMember<ImportType>{"BindData", ImportType::BindData},
                      engine::EnumMember<ImportType>{"Magic", ImportType::Magic},
                      engine::EnumMember<ImportType>{"Automatic", ImportType::Automatic},
                      engine::EnumMember<ImportType>{"Manual", ImportType::Manual}};
}

}  // namespace BrasselSheets
