#include <fstream>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTestWorld.h"
#include "game/data/RegisterGameDataTypes.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "support/TempDirectory.h"

namespace {

using Vantor::Dravo::Runtime::Service;

class DataServicesTest : public testing_support::GameTestWorld {};

// The entry the shipped global-services list carries for the save service.
TEST_F(DataServicesTest, SaveServiceStartsFromTheGlobalServicesList) {
    testing_support::TempDirectory assets;
    std::ofstream(assets / "services.json")
        << R"({"m_implementation": [{"engineObject": null, "systemObject": {"$type": "SaveDataService"}}]})";
    std::ofstream(assets / "catalog.json")
        << R"({"Assets/Plugins/Redave/GlobalServices.asset": "services.json"})";
    GetEngine().Assets().SetRoot(assets.Path());
    engine::PlayerPrefs::SetString("PlayerSave", R"({"exp": 77})");

    RegisterGameDataTypes(GetEngine().Assets());
    RegisterGameDataTypes(GetEngine().Assets());
    Service::OnAfterAssembliesLoaded();

    SaveDataService* saves = Service::Get<SaveDataService>();
    ASSERT_NE(saves, nullptr);
    ASSERT_NE(saves->PlayerSaveData, nullptr);
    EXPECT_EQ(saves->PlayerSaveData->GetCurrentExp(), 77);
    EXPECT_NE(saves->FurniturePackData, nullptr) << "the last record is loaded as well";
}

}  // namespace
