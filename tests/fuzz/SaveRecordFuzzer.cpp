// Stored save-record text, as a damaged or hand-edited save file would give it, loaded the way
// SaveDataService loads it. The first byte picks the record; the rest is the text under its key.
// Besides not crashing, a load must keep what it cannot read and must reach a fixed point: the text
// a load saves loads back and saves the same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "game/data/SaveDataService.h"
#include "game/framework/statics/StaticSlots.h"

namespace {

using MakeRecord = std::unique_ptr<BaseObjectData<>> (*)();

template <class Record>
std::unique_ptr<BaseObjectData<>> Make() {
    return std::make_unique<Record>();
}

// Every record SaveDataService owns.
constexpr std::array<MakeRecord, 15> kRecords = {
    Make<PlayerSaveData>,    Make<StoreDecorSaveData>, Make<LicenseSaveData>,    Make<OtherSettingsData>,
    Make<ItemPriceData>,     Make<CustomerSaveData>,   Make<CashierSaveData>,    Make<DecorSaveData>,
    Make<PackageSaveData>,   Make<FurniturePackData>,  Make<ShelfSaveData>,      Make<GameClockSaveData>,
    Make<ShippingOrderData>, Make<StaffSaveData>,      Make<StatisticalSaveData>};

class SilentSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

[[noreturn]] void Fail(const std::string& key, const char* what) {
    std::fprintf(stderr, "save record %s: %s\n", key.c_str(), what);
    std::abort();
}

// A record as a start of the game makes it: created and loaded from the store.
std::unique_ptr<BaseObjectData<>> Load(MakeRecord make) {
    auto record = make();
    record->Init();
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const bool silenced = (engine::Log::SetSink(std::make_shared<SilentSink>()), true);
    (void)silenced;
    framework::StaticSlots::ResetAll();
    const engine::ScopedPreferenceStore store;

    const MakeRecord make = kRecords[data[0] % kRecords.size()];
    const std::string key = Load(make)->PrefString();
    const std::string backupKey = key + ".corrupt";
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::PlayerPrefs::SetString(key, text);

    Load(make)->Save();
    if (engine::PlayerPrefs::HasKey(backupKey) && engine::PlayerPrefs::GetString(backupKey) != text) {
        Fail(key, "the text kept aside is not the text that did not read");
    }
    engine::PlayerPrefs::DeleteKey(backupKey);

    const std::string saved = engine::PlayerPrefs::GetString(key);
    Load(make)->Save();
    if (engine::PlayerPrefs::HasKey(backupKey)) {
        Fail(key, "a saved text does not load back");
    }
    if (engine::PlayerPrefs::GetString(key) != saved) {
        Fail(key, "loading and saving a saved text changes it");
    }
    return 0;
}
