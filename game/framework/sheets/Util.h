#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/DataAsset.h"
#include "engine/async/Task.h"
#include "engine/core/AsyncOperation.h"

namespace BrasselSheets::Extension {

// Helpers of the import side.
class Util {
public:
    // 32-bit FNV-1a over the text's UTF-16 code units (the text is UTF-8; bad bytes count as U+FFFD):
    // each whole unit is XORed in, then multiplied by the prime. For text below U+0100 this is FNV-1a
    // over the bytes of its Latin-1 form: "abc" is 0x1A47E90B.
    static std::uint32_t FNVHash(std::string_view text);

    // A task that ends when the operation reports completion (at once if it already has).
    static engine::Task<void> GetAwaiter(engine::AsyncOperation& operation);

    template <class T>
    static constexpr bool IsAsset() {
        return std::is_base_of_v<engine::DataAsset, T>;
    }

    // The text as UTF-16 code units.
    static std::u16string Utf16Units(std::string_view text);
};

}  // namespace BrasselSheets::Extension
