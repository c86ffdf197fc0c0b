#pragma once

#include "game/framework/sheets/ContentAttribute.h"

namespace BrasselSheets {

// The content mark of a column whose rows hold different classes. Our importer binds plain columns
// only; no table uses this.
struct PolymorphicContentAttribute : ContentAttribute {};

}  // namespace BrasselSheets
