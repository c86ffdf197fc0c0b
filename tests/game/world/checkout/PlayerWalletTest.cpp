/*
 * Checks how the change laid on a counter is stacked, taken back and cleared. GiveMoney and
 * TakeBackMoney return tasks that are not awaited, so the tests step 40 frames before they read
 * positions. The height of the pile is kept in yPos and must return to zero with Clear(), or a new
 * pile would start in the air.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/tables/USCurrency.h"
#include "game/world/checkout/PlayerWallet.h"
#include "tests/game/ui/payment/PaymentWorld.h"

namespace {

using PlayerWalletTest = testing_support::PaymentWorld;

TEST_F(PlayerWalletTest, PiecesPileUpOnTheChangePositionToACeilingAndAValueWithoutARowLaysNothing) {
    wallet->GiveMoney<USCurrency>(0.03f).Forget();
    EXPECT_TRUE(wallet->moneys.empty());
    EXPECT_EQ(wallet->yPos, 0.f);

    for (int piece = 0; piece < 150; ++piece) {
        wallet->GiveMoney<USCurrency>(piece % 2 ? 0.25f : 5.f).Forget();
    }
    Step(40);
    ASSERT_EQ(wallet->moneys.size(), 150u);
    const float top = counter.change.y + PlayerWallet::kMaxHeight;
    // Index 99 lies 0.099 above the change position, which is 0.001 a piece; from index 100 on the
    // pieces share the ceiling height.
    EXPECT_NEAR(wallet->moneys[99]->Position().y, counter.change.y + 0.099f, 1e-4f);
    EXPECT_NEAR(wallet->moneys[100]->Position().y, top, 1e-4f);
    EXPECT_NEAR(wallet->moneys[149]->Position().y, top, 1e-4f);
    EXPECT_EQ(wallet->yPos, PlayerWallet::kMaxHeight);

    wallet->TakeBackMoney().Forget();
    Step(40);
    EXPECT_EQ(wallet->moneys.size(), 149u);
    wallet->Clear();
    EXPECT_TRUE(wallet->moneys.empty());
    EXPECT_EQ(wallet->yPos, 0.f);
    wallet->TakeBackMoney().Forget();
    EXPECT_TRUE(wallet->moneys.empty());
}

TEST_F(PlayerWalletTest, WithNoCounterWorkedTheMoneyStaysAtTheWallet) {
    auto* till = engine::GameObject::Create("Till");
    till->GetTransform().SetPosition({1.f, 2.f, 3.f});
    wallet->walletTransform = engine::Ref<engine::Transform>::Of(till, &till->GetTransform());
    // Close() comes first so that no counter is engaged and the piece goes to walletTransform.
    wallet->Close();
    wallet->GiveMoney<USCurrency>(1.f).Forget();
    Step(40);
    ASSERT_EQ(wallet->moneys.size(), 1u);
    EXPECT_EQ(wallet->moneys.back()->Position(), glm::vec3(1.f, 2.f, 3.f));
    wallet->EngageCashier(counter);
    EXPECT_EQ(wallet->counter, &counter);
}

}  // namespace
