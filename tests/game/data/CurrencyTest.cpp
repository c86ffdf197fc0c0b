#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/GameTestWorld.h"
#include "game/data/GameConst.h"
#include "game/data/RegisterGameDataTypes.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Diamond.h"
#include "game/data/currency/Energy.h"
#include "game/data/currency/IValueChangeable.h"
#include "game/framework/adapters/Adapter.h"
#include "game/framework/messages/MessageShortcut.h"

namespace {

using engine::PlayerPrefs;
using Fennick::Soft::MessageShortcut;
using std::chrono::minutes;
using std::chrono::seconds;

// Writes down every change of the three currencies it hears, and the stored amount at that moment.
class Listener : public IValueChangeable<Cash>,
                 public IValueChangeable<Diamond>,
                 public IValueChangeable<Energy> {
public:
    explicit Listener(std::string name, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard) {
        MessageShortcut::Sub<Listener, IValueChangeable<Cash>>(this);
        MessageShortcut::Sub<Listener, IValueChangeable<Diamond>>(this);
        MessageShortcut::Sub<Listener, IValueChangeable<Energy>>(this);
    }
    ~Listener() override {
        MessageShortcut::UnSub<Listener, IValueChangeable<Cash>>(this);
        MessageShortcut::UnSub<Listener, IValueChangeable<Diamond>>(this);
        MessageShortcut::UnSub<Listener, IValueChangeable<Energy>>(this);
    }

    void OnValueChange(Cash before, Cash after) override {
        Hear("cash " + before.ToString() + "->" + after.ToString() + " stored " + Cash::Value().ToString());
    }
    void OnValueChange(Diamond before, Diamond after) override {
        Hear("diamond " + before.ToString() + "->" + after.ToString() + " stored " +
             Diamond::Value().ToString());
    }
    void OnValueChange(Energy before, Energy after) override {
        Hear("energy " + before.ToString() + "->" + after.ToString());
    }

private:
    void Hear(const std::string& line) { heard_.push_back(name_ + ": " + line); }

    std::string name_;
    std::vector<std::string>& heard_;
};

class CurrencyTest : public testing_support::GameTestWorld {
protected:
    // Energy stored as if it had been left at `amount` with its refill period started `ago`.
    void StoreEnergy(int amount, std::chrono::seconds ago) {
        PlayerPrefs::SetInt(Energy::kKey, amount);
        Energy::SetEstimatedTimeStamp(engine::DateTime::Now() -
                                      engine::TimeSpan::FromSeconds(static_cast<double>(ago.count())));
    }
    // How far into its refill period the stored time stamp is.
    static seconds SincePeriodStart() {
        return seconds(static_cast<std::int64_t>(
            std::llround((engine::DateTime::Now() - Energy::EstimatedTimeStamp()).TotalSeconds())));
    }
};

TEST_F(CurrencyTest, FirstStartReadsDefaultsAndOnlyEnergyWritesItsStart) {
    EXPECT_FLOAT_EQ(Cash::Value(), 100.f);
    EXPECT_EQ(Diamond::Value(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Cash::kKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(Diamond::kKey));

    EXPECT_EQ(Energy::Value(), 40);
    EXPECT_EQ(PlayerPrefs::GetInt(Energy::kKey, -1), 40);
    EXPECT_TRUE(PlayerPrefs::HasKey(Energy::kTimeStampKey));
    EXPECT_EQ(SincePeriodStart(), seconds(0));
}

TEST_F(CurrencyTest, EveryChangeIsWrittenThroughAndEveryReadGoesToTheStore) {
    Cash::UpdateManual(-12.25f);
    Diamond::UpdateManual(7);
    Energy::UpdateManual(-3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Cash::kKey), 87.75f);
    EXPECT_EQ(PlayerPrefs::GetInt(Diamond::kKey), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(Energy::kKey), 37);

    // Nothing is cached: what another writer puts in the store is what the next read answers.
    PlayerPrefs::SetFloat(Cash::kKey, 5.5f);
    PlayerPrefs::SetInt(Diamond::kKey, 3);
    PlayerPrefs::SetInt(Energy::kKey, 12);
    EXPECT_FLOAT_EQ(Cash::Value(), 5.5f);
    EXPECT_EQ(Diamond::Value(), 3);
    EXPECT_EQ(Energy::Value(), 12);
}

TEST_F(CurrencyTest, ChangesAreToldInSubscriptionOrderAfterTheStoreHasTheNewAmount) {
    std::vector<std::string> heard;
    Listener first("first", heard);
    Listener second("second", heard);

    Cash::UpdateManual(-150.f);  // 100 - 150 ends at 0
    Diamond::UpdateManual(5);
    Diamond::UpdateManual(-9);
    Energy::UpdateManual(-1);

    EXPECT_EQ(heard,
              (std::vector<std::string>{"first: cash 100->0 stored 0", "second: cash 100->0 stored 0",
                                        "first: diamond 0->5 stored 5", "second: diamond 0->5 stored 5",
                                        "first: diamond 5->0 stored 0", "second: diamond 5->0 stored 0",
                                        "first: energy 40->39", "second: energy 40->39"}));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Cash::kKey, -1.f), 0.f);
}

TEST_F(CurrencyTest, EnergyRefillsOnePointPerMinuteKeepingThePartOfAPeriodAlreadyRun) {
    StoreEnergy(37, seconds(150));
    EXPECT_EQ(Energy::Value(), 39);
    EXPECT_EQ(PlayerPrefs::GetInt(Energy::kKey), 39);
    EXPECT_EQ(SincePeriodStart(), seconds(30));  // moved by two whole periods, not to now

    Clock().Advance(seconds(29));
    EXPECT_EQ(Energy::Value(), 39);
    Clock().Advance(seconds(1));
    EXPECT_EQ(Energy::Value(), 40);

    StoreEnergy(39, minutes(10));
    EXPECT_EQ(Energy::Value(), 40);  // capped, not 49
}

TEST_F(CurrencyTest, SpendingFromTheCapStartsAPeriodAndAGiftAboveTheCapNeitherRefillsNorDecays) {
    StoreEnergy(40, minutes(30));
    Energy::UpdateManual(-1);
    EXPECT_EQ(Energy::Value(), 39);
    EXPECT_EQ(SincePeriodStart(), seconds(0));
    Clock().Advance(seconds(59));
    EXPECT_EQ(Energy::Value(), 39);
    Clock().Advance(seconds(1));
    EXPECT_EQ(Energy::Value(), 40);

    Energy::UpdateManual(5);
    Clock().Advance(minutes(20));
    EXPECT_EQ(Energy::Value(), 45);
    EXPECT_EQ(SincePeriodStart(), seconds(0));  // every read at or above the cap restarts the period
    Energy::UpdateManual(-10);
    EXPECT_EQ(Energy::Value(), 35);
    Clock().Advance(seconds(60));
    EXPECT_EQ(Energy::Value(), 36);
}

TEST_F(CurrencyTest, EnergyWaitsWhenTheClockIsSetBackBeforeThePeriodStart) {
    StoreEnergy(20, -minutes(5));  // the period starts five minutes from now
    EXPECT_EQ(Energy::Value(), 20);
    Clock().Advance(minutes(6));
    EXPECT_EQ(Energy::Value(), 21);
}

TEST_F(CurrencyTest, TheRefillStartIsStoredAsUtcTicksOfKindLocal) {
    Clock().SetOffset(std::chrono::hours(3));
    Energy::SetEstimatedTimeStamp(engine::DateTime::Now());
    // 2026-01-01 00:00 UTC (the test clock) in 100-ns ticks since 0001-01-01, with kind 2 in bits 62-63.
    const std::uint64_t ticks = 639'028'224'000'000'000ULL;
    EXPECT_EQ(static_cast<std::uint64_t>(PlayerPrefs::GetLong(Energy::kTimeStampKey)), ticks | (2ULL << 62));
    EXPECT_EQ(Energy::EstimatedTimeStamp(), engine::DateTime::Now());

    // A moment stored under another offset reads back at the same instant.
    Clock().SetOffset(std::chrono::hours(-5));
    EXPECT_EQ(Energy::EstimatedTimeStamp().ToUniversalTime(), engine::DateTime::UtcNow());
}

TEST_F(CurrencyTest, EnergyRefillsByTheRealTimeRunAcrossAChangeOfOffset) {
    for (const auto& offsets : {std::pair{std::chrono::hours(1), std::chrono::hours(2)},
                                std::pair{std::chrono::hours(2), std::chrono::hours(1)}}) {
        const auto before = offsets.first;
        const auto after = offsets.second;
        SCOPED_TRACE(before.count());
        const auto change = engine::SystemClock::Now() + seconds(30);
        Clock().SetOffsetRule(
            [change, before, after](engine::SystemTimePoint at) { return at < change ? before : after; });
        StoreEnergy(30, seconds(0));
        Clock().Advance(seconds(90));
        EXPECT_EQ(Energy::Value(), 31);
        EXPECT_EQ(SincePeriodStart(), seconds(30));
        Clock().Advance(seconds(30));
        EXPECT_EQ(Energy::Value(), 32);
    }
}

TEST_F(CurrencyTest, WholeCurrenciesRoundProductsHalfToEvenAndNeverDivideAsIntegers) {
    EXPECT_EQ(Diamond(5) * 0.5f, 2);
    EXPECT_EQ(Diamond(7) * 0.5f, 4);
    EXPECT_EQ(0.5f * Energy(3), 2);
    EXPECT_EQ(Energy(10) * 0.26f, 3);
    EXPECT_FLOAT_EQ(Diamond(7) / Diamond(2), 3.5f);
    EXPECT_FLOAT_EQ(7 / Energy(2), 3.5f);
    EXPECT_EQ(Diamond(3) + 4, 7);
    EXPECT_FLOAT_EQ(Cash(3.f) * 0.5f, 1.5f);  // money is not rounded
    EXPECT_FLOAT_EQ(Cash(7.f) / Cash(2.f), 3.5f);
}

TEST_F(CurrencyTest, CounterAdaptersFormatTheAmounts) {
    RegisterGameDataTypes(GetEngine().Assets());
    using Vantor::Quellan::Runtime::Adapter;
    auto* text = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();

    const struct {
        float cash;
        const char* shown;
    } cashCases[] = {{120.f, "120"}, {120.5f, "120.5"}, {120.456f, "120.46"}, {0.f, "0"}};
    for (const auto& c : cashCases) {
        Adapter::Bind(text, Cash(c.cash));
        EXPECT_EQ(text->GetText(), c.shown) << c.cash;
    }
    Adapter::Bind(text, Diamond(12345));
    EXPECT_EQ(text->GetText(), "12,345");
    Adapter::Get<engine::Text, Energy>()->Bind(text, Energy(1234567));
    EXPECT_EQ(text->GetText(), "1,234,567");

    // Shown in the device's format; the stored form stays invariant.
    engine::Culture::SetDisplay(engine::Culture("comma", ",", "."));
    Adapter::Bind(text, Cash(1234.5f));
    EXPECT_EQ(text->GetText(), "1234,5");
    Adapter::Bind(text, Diamond(12345));
    EXPECT_EQ(text->GetText(), "12.345");
    EXPECT_EQ(GameConst::FormatMoney(12.5f), "12,50");
    EXPECT_EQ(Diamond(12345).ToString(), "12345");
    engine::Culture::SetDisplay(engine::Culture::Invariant());
}

}  // namespace
