#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// One write-through save of a 5 KB value, as the game's records are saved.
void SetLargeStrings(benchmark::State& state) {
    std::string value(5 * 1024, 'x');
    char tail = 'a';
    for (auto _ : state) {
        value.back() = tail = tail == 'z' ? 'a' : static_cast<char>(tail + 1);
        engine::PlayerPrefs::SetString("record", value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
}

void BM_PlayerPrefsSetString5KB_Sqlite(benchmark::State& state) {
    std::string directory = (std::filesystem::temp_directory_path() / "shop-bench-XXXXXX").string();
    if (!mkdtemp(directory.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        engine::ScopedPreferenceStore scope(engine::SqlitePreferenceStore::Open(directory + "/prefs.sqlite"));
        SetLargeStrings(state);
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_PlayerPrefsSetString5KB_Sqlite);

void BM_PlayerPrefsSetString5KB_Memory(benchmark::State& state) {
    engine::ScopedPreferenceStore scope(std::make_shared<engine::MemoryPreferenceStore>());
    SetLargeStrings(state);
}
BENCHMARK(BM_PlayerPrefsSetString5KB_Memory);

}  // namespace
