#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serial/Json.h"
#include "game/data/RecordTestWorld.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/IOnExpValueChangeable.h"
#include "game/data/records/ItemPriceData.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/OtherSettingsData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/data/records/StoreDecorSaveData.h"
#include "game/framework/messages/MessageShortcut.h"

namespace {

using Ids = std::vector<int>;

class ProgressRecordsTest : public testing_support::RecordTestWorld {};

TEST_F(ProgressRecordsTest, FirstStart) {
    const auto licenses = Reload<LicenseSaveData>();
    EXPECT_TRUE(licenses->IsLicenseOwn(0));
    EXPECT_EQ(licenses->ProductLicenseCount(), 1);
    EXPECT_TRUE(licenses->IsCounterLicenseOwn(0));
    EXPECT_TRUE(licenses->IsExpandLicenseOwn(0));
    EXPECT_FALSE(licenses->IsCounterLicenseOwn(1));
    EXPECT_FALSE(licenses->IsCashierLicenseOwn(0));
    EXPECT_EQ(licenses->GetCounterLevel(), 0);
    EXPECT_EQ(licenses->GetExpandLevel(), 0);

    const auto clock = Reload<GameClockSaveData>();
    EXPECT_EQ(clock->GetGameTime(), engine::DateTime(1, 1, 1, 9, 0, 0));
    EXPECT_FALSE(clock->GetStoreOpenState());

    const auto decor = Reload<StoreDecorSaveData>();
    EXPECT_EQ(decor->LedID(), 0);
    EXPECT_TRUE(decor->IsOwnedLed(0));
    EXPECT_FALSE(decor->IsOwnedFloor(1));

    const auto settings = Reload<OtherSettingsData>();
    EXPECT_EQ(settings->GetSensitivity(), 0.5f);
    EXPECT_FALSE(settings->FastOpenBlindBox());
    EXPECT_EQ(Store().Writes(), 0);
}

TEST_F(ProgressRecordsTest, LicencesKeepTheirOrder) {
    auto licenses = Reload<LicenseSaveData>();
    licenses->SaveLicense(5);
    licenses->SaveLicense(2);
    licenses->SaveCashierLicense(2);
    licenses->SaveCashierLicense(1);
    licenses->SaveExpandLicense(3);
    licenses->SaveExpandLicense(1);
    licenses->SaveCounterLicense(2);

    const auto stored = Reload<LicenseSaveData>();
    EXPECT_EQ(stored->Store1License(), (Ids{0, 2, 5}));
    EXPECT_EQ(stored->CashierLicense(), (Ids{1, 2}));
    EXPECT_EQ(stored->expandLicense, (Ids{3, 1}));
    EXPECT_EQ(stored->ProductLicenseCount(), 3);
    EXPECT_EQ(stored->GetExpandLevel(), 2);
    EXPECT_EQ(stored->GetCounterLevel(), 1);
    EXPECT_TRUE(stored->IsCounterLicenseOwn(2));
}

// Subscribers hear of a change once the record holding it is stored.
class ExpListener : public IOnExpValueChangeable {
public:
    void OnValueChange(int before, int after) override {
        heard.emplace_back(before, after);
        storedWhenHeard.push_back(
            engine::ParseJson(engine::PlayerPrefs::GetString("PlayerSave")).value()["exp"]);
    }
    std::vector<std::pair<int, int>> heard;
    std::vector<int> storedWhenHeard;
};

TEST_F(ProgressRecordsTest, ExperienceNeverGoesBelowZeroAndIsPublishedAfterSaving) {
    ExpListener listener;
    Fennick::Soft::MessageShortcut::Sub<ExpListener, IOnExpValueChangeable>(&listener);
    auto player = Reload<PlayerSaveData>();

    player->AddExp(20);
    player->AddExp(-50);
    player->AddExp(std::numeric_limits<int>::max());
    player->AddExp(5);

    const int most = std::numeric_limits<int>::max();
    EXPECT_EQ(listener.heard, (std::vector<std::pair<int, int>>{{0, 20}, {20, 0}, {0, most}, {most, most}}));
    EXPECT_EQ(listener.storedWhenHeard, (Ids{20, 0, most, most}));
    Fennick::Soft::MessageShortcut::UnSub<ExpListener, IOnExpValueChangeable>(&listener);
}

TEST_F(ProgressRecordsTest, PlayerInfoAndFirstRunFlag) {
    auto player = Reload<PlayerSaveData>();
    player->SetPlayerInfos(GenderEnum::Other, "Ada <b>", 4);
    player->SetStoreName("Ada's");
    player->MarkInitFirstTime();

    const auto stored = Reload<PlayerSaveData>();
    EXPECT_EQ(stored->PlayerName(), "Ada <b>");
    EXPECT_EQ(stored->gender, GenderEnum::Other);
    EXPECT_EQ(stored->AssistantAvatarID(), 4);
    EXPECT_EQ(stored->StoreName(), "Ada's");
    EXPECT_TRUE(stored->InitFirstTime());
}

TEST_F(ProgressRecordsTest, OnePricePerItem) {
    auto prices = Reload<ItemPriceData>();
    prices->SetItemPrice(7, 2.5f);
    prices->SetItemPrice(4, 1.f);
    prices->SetItemPrice(7, 3.f);

    const auto stored = Reload<ItemPriceData>();
    ASSERT_EQ(stored->ItemPrice.size(), 2u);
    float price = 0.f;
    EXPECT_TRUE(stored->TryGetItemPrice(7, price));
    EXPECT_EQ(price, 3.f);
    EXPECT_TRUE(stored->ExistPrice(4));
    EXPECT_FALSE(stored->TryGetItemPrice(9, price));
    EXPECT_EQ(price, -1.f);
    EXPECT_EQ(stored->GetItemPrice(9), -1.f);
    EXPECT_FALSE(stored->ExistPrice(9));
}

TEST_F(ProgressRecordsTest, SensitivityIsClampedToTheUnitRange) {
    const std::vector<std::pair<float, float>> cases = {
        {1.4f, 1.f}, {-0.2f, 0.f}, {0.3f, 0.3f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    auto settings = Reload<OtherSettingsData>();
    for (const auto& [given, kept] : cases) {
        settings->SaveSensitivity(given);
        EXPECT_EQ(Reload<OtherSettingsData>()->GetSensitivity(), kept) << given;
    }
}

TEST_F(ProgressRecordsTest, EquippingOwnsOnceAndAlwaysSaves) {
    auto decor = Reload<StoreDecorSaveData>();
    decor->SaveInnerWallID(3);
    decor->SaveInnerWallID(0);
    decor->SaveInnerWallID(3);
    decor->SaveFloorID(2);

    const auto stored = Reload<StoreDecorSaveData>();
    EXPECT_EQ(stored->InnerWallID(), 3);
    EXPECT_EQ(stored->ownedInnerWallIDs, (Ids{0, 3}));
    EXPECT_TRUE(stored->IsOwnedInnerWall(3));
    EXPECT_EQ(stored->FloorID(), 2);
    EXPECT_FALSE(stored->IsOwnedCeiling(2));
    EXPECT_EQ(Store().WritesOf("StoreDecorSave"), 4);
}

TEST_F(ProgressRecordsTest, NewDayMovesTodayToYesterday) {
    auto statistics = Reload<StatisticalSaveData>();
    statistics->AddTodayIncome(12.5f);
    statistics->AddTodayIncome(2.5f);
    statistics->AddTodayProfit(4.f);
    statistics->AddTodayExpense(3.f);
    statistics->AddServedCustomer(2);
    statistics->ResetTodayRevenueData(6);
    statistics->AddTodayIncome(1.f);

    const auto stored = Reload<StatisticalSaveData>();
    const DayRevenueData& yesterday = stored->YesterdayRevenueData();
    EXPECT_EQ(yesterday.income, 15.f);
    EXPECT_EQ(yesterday.profit, 4.f);
    EXPECT_EQ(yesterday.expense, 3.f);
    EXPECT_EQ(yesterday.serveCustomer, 2);
    EXPECT_EQ(stored->TodayRevenueData().day, 6);
    EXPECT_EQ(stored->TodayRevenueData().income, 1.f);
    EXPECT_EQ(stored->TodayRevenueData().serveCustomer, 0);
}

}  // namespace
