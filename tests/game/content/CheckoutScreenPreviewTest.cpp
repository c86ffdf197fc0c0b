#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/CheckoutScreenPreview.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/framework/services/Service.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"

namespace {

constexpr double kStep = 0.05;
constexpr int kDayFrames = static_cast<int>(460.0 / kStep);

struct PreviewCase {
    const char* name;
    const char* method;
    // Experience granted before the day: customers pay only cash below level 3.
    int exp;
};

// The real store open from 9:00, the preview started on it, stepped headless.
class CheckoutScreenPreviewTest : public testing_support::GameTestWorld,
                                  public ::testing::WithParamInterface<PreviewCase> {
protected:
    CheckoutScreenPreviewTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
        PopupManagerStack::Install();
    }
    ~CheckoutScreenPreviewTest() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }
    static engine::Component* Top() {
        engine::Component* top = nullptr;
        PopUpUtility::GetPopUpAtTop(top);
        return top;
    }

    void Load(int exp) {
        if (exp > 0) {
            Saves().PlayerSaveData->AddExp(exp);
        }
        auto& clock = *Saves().GameClockSaveData;
        clock.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * 9));
        clock.SetStoreOpenState(true);
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }
    // The entry made on the screen on top, "" for none or another screen.
    static std::string Entry(const std::string& method) {
        if (method == "cash") {
            auto* cash = dynamic_cast<CashPaymentPopUp*>(Top());
            return cash && cash->tempValue > 0 ? std::to_string(cash->tempValue) : "";
        }
        auto* card = dynamic_cast<ATMPaymentPopUp*>(Top());
        return card && !card->tempValue.empty() && card->tempValue != "0" ? card->tempValue : "";
    }
};

TEST_P(CheckoutScreenPreviewTest, ACustomerPayingTheAskedWayIsLeftOnItsScreenWithAPartOfTheEntryMade) {
    const PreviewCase& param = GetParam();
    Load(param.exp);
    const auto stop = CheckoutScreenPreview::StopFor(param.method);
    ASSERT_TRUE(stop.has_value());
    ASSERT_TRUE(CheckoutScreenPreview::Start(*stop));
    ASSERT_TRUE(RunUntil([&] { return !Entry(param.method).empty(); }, kDayFrames, kStep))
        << "no customer paid by " << param.method;
    const std::string entry = Entry(param.method);
    const int served = Saves().StatisticalSaveData->TodayRevenueData().serveCustomer;

    Step(200, kStep);
    EXPECT_EQ(Entry(param.method), entry) << "the entry went on";
    EXPECT_EQ(Saves().StatisticalSaveData->TodayRevenueData().serveCustomer, served) << "the payment ended";
    if (auto* cash = dynamic_cast<CashPaymentPopUp*>(Top())) {
        EXPECT_FALSE(cash->onComplete);
        EXPECT_LE(cash->tempValue, static_cast<int>(std::lround(cash->changeAmount * 100.f)));
    } else if (auto* card = dynamic_cast<ATMPaymentPopUp*>(Top())) {
        EXPECT_FALSE(card->onComplete);
        char bill[32];
        std::snprintf(bill, sizeof bill, "%.2f", static_cast<double>(card->changeAmount));
        EXPECT_EQ(std::string(bill).rfind(card->tempValue, 0), 0u)
            << card->tempValue << " is not how " << bill << " starts";
    } else {
        ADD_FAILURE() << "no payment screen on top";
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, CheckoutScreenPreviewTest,
                         ::testing::Values(PreviewCase{"Cash", "cash", 0}, PreviewCase{"Card", "card", 300}),
                         [](const ::testing::TestParamInfo<PreviewCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CheckoutScreenPreviewNamesTest, OnlyCashAndCardAreMethods) {
    EXPECT_EQ(CheckoutScreenPreview::StopFor("cash"), CounterOperator::StopAt::CashEntry);
    EXPECT_EQ(CheckoutScreenPreview::StopFor("card"), CounterOperator::StopAt::CardEntry);
    EXPECT_FALSE(CheckoutScreenPreview::StopFor("coins").has_value());
    EXPECT_FALSE(CheckoutScreenPreview::StopFor("").has_value());
}

}  // namespace
