#pragma once

namespace BrasselSheets {

// The place of a class among the callbacks run after binding; lower runs first.
struct ContentCallbacksAttribute {
    int Order = 100;
};

}  // namespace BrasselSheets
