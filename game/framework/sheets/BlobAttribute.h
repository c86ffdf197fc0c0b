#pragma once

namespace BrasselSheets {

// A member stored as one blob of `Size` bytes. No table uses it.
struct BlobAttribute {
    int Size = 0;
};

}  // namespace BrasselSheets
