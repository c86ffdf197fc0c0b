/*
 * Exercises the layer that shows toast bubbles, reward bursts and the coffee break banner, mostly
 * through the static calls the game uses. A toast slides in, holds and slides out, and the manager
 * takes no other meanwhile; bursts follow a similar rule for each type, ignoring a request while
 * one plays. The tests step through frames and read positions, sprites and texts at chosen
 * moments, so they depend on the animation lengths. The fixture builds the manager and runs one
 * frame before a test begins.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ToastManagerPrefab.h"
#include "game/ui/toast/CoffeeTimeToast.h"
#include "game/ui/toast/EffectFlyAttractor.h"
#include "game/ui/toast/ToastManager.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/UtilityUiWorld.h"

namespace {

// The store's toast layer as its template builds it.
class ToastManagerTest : public testing_support::UtilityUiWorld {
protected:
    ToastManagerTest() {
        manager = BuildToastManager();
        Step();
    }

    // Runs the whole number of frames nearest to the given time, so a check placed close to the
    // end of an animation can be off by up to half a frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

    bool Showing() const { return manager->npcToastContainer->GetGameObject().ActiveSelf(); }
    std::string Shown() const { return manager->toastText->GetText(); }
    // The bubble's horizontal place: startPosX while parked, 0 when fully slid in.
    float BubbleX() const { return manager->npcToastContainer->AnchoredPosition().x; }

    // Finds the first attractor of the type. It throws when there is none, so a test fails with a
    // message instead of reading through a null pointer.
    EffectFlyAttractor& Attractor(EffectFlyType type) const {
        for (const auto& attractor : manager->flyItems) {
            if (attractor->EffectFlyType() == type) {
                return *attractor;
            }
        }
        throw std::logic_error("no attractor of that type");
    }

    ToastManager* manager = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "axis " << i;
    }
}

// Pairs a toast call with the background sprite it must produce.
struct ToastCase {
    void (*show)(const std::string&);
    const char* background;
};

}  // namespace

TEST_F(ToastManagerTest, EachToastSlidesInHoldsAndSlidesOutInItsOwnLook) {
    const ToastCase cases[] = {{&ToastUtility::ShowNormalToast, ToastManagerNames::NormalBg},
                               {&ToastUtility::ShowWarningToast, ToastManagerNames::WarningBg},
                               {&ToastUtility::ShowErrorToast, ToastManagerNames::ErrorBg}};
    // Each pass must end with the bubble gone, because a toast sent while another shows is dropped
    // and the next case would then see the previous text.
    for (const ToastCase& toast : cases) {
        SCOPED_TRACE(toast.background);
        toast.show("Not enough cash!");
        EXPECT_TRUE(Showing());
        EXPECT_EQ(Shown(), "Not enough cash!");
        EXPECT_EQ(manager->bg->Sprite(), toast.background);
        Step();
        EXPECT_GT(BubbleX(), 0.f);
        EXPECT_LT(BubbleX(), manager->startPosX);

        // Counting from the call, the bubble has arrived by about 0.5 s, still shows at 2.5 s and
        // is back at its start by 2.8 s.
        StepSeconds(0.5);
        EXPECT_NEAR(BubbleX(), 0.f, 1e-3f);
        StepSeconds(2.0);
        EXPECT_TRUE(Showing());
        StepSeconds(0.3);
        EXPECT_FALSE(Showing());
        EXPECT_NEAR(BubbleX(), manager->startPosX, 1e-3f);
    }
}

TEST_F(ToastManagerTest, AToastArrivingWhileOneShowsIsDropped) {
    ToastUtility::ShowNormalToast("first");
    ToastUtility::ShowErrorToast("second, same frame");
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(manager->bg->Sprite(), ToastManagerNames::NormalBg);

    StepSeconds(2.0);
    ToastUtility::ShowWarningToast("two seconds later");
    EXPECT_EQ(Shown(), "first");

    // Three seconds after the first toast it has left, so a new one is accepted.
    StepSeconds(1.0);
    ASSERT_FALSE(Showing());
    ToastUtility::ShowWarningToast("three seconds later");
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "three seconds later");
    // The dropped ones never come back.
    StepSeconds(3.0);
    EXPECT_FALSE(Showing());
}

TEST_F(ToastManagerTest, AToastWithNoManagerIsLost) {
    // Destroyed at once rather than at the end of the frame, so the calls below already find no
    // manager.
    engine::Object::DestroyImmediate(&manager->GetGameObject());
    ToastUtility::ShowNormalToast("nobody listens");
    ToastUtility::FlyResource(EffectFlyType::Cash, glm::vec3(0.f));
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "ToastUtility.FlyResource: the scene has no toast manager"));

    // The new manager starts empty: the earlier toast was not kept for it.
    manager = BuildToastManager();
    Step();
    EXPECT_FALSE(Showing());
}

TEST_F(ToastManagerTest, RewardBurstsPlayOncePerTypeUntilTheyEnd) {
    const glm::vec3 counter{1.f, 2.f, 3.f};
    ToastUtility::FlyResource(EffectFlyType::Cash, counter);
    ToastUtility::FlyResource(EffectFlyType::Exp, counter);
    EffectFlyAttractor& cash = Attractor(EffectFlyType::Cash);
    EXPECT_TRUE(cash.usageParticle->IsPlaying());
    EXPECT_TRUE(Attractor(EffectFlyType::Exp).usageParticle->IsPlaying());
    EXPECT_FALSE(Attractor(EffectFlyType::Diamond).usageParticle->IsPlaying());
    ExpectNear(cash.usageParticleRect->GetTransform().Position(), counter);
    EXPECT_EQ(cash.usageParticleRect->GetTransform().LocalScale(),
              glm::vec3(EffectFlyAttractor::kEmitterScale));

    // A burst in progress is not restarted from elsewhere.
    Step();
    // The emitter stays at the first position, so the second request neither moved nor restarted
    // it. Once the burst has ended, the same call moves it to 9.
    ToastUtility::FlyResource(EffectFlyType::Cash, glm::vec3(9.f));
    ExpectNear(cash.usageParticleRect->GetTransform().Position(), counter);

    ASSERT_TRUE(RunUntil([&] { return !cash.usageParticle->IsPlaying(); }));
    ToastUtility::FlyResource(EffectFlyType::Cash, glm::vec3(9.f));
    EXPECT_TRUE(cash.usageParticle->IsPlaying());
    ExpectNear(cash.usageParticleRect->GetTransform().Position(), glm::vec3(9.f));
}

TEST_F(ToastManagerTest, ABurstOfATypeWithoutAnAttractorDoesNothing) {
    // The emitter is taken out of the list, which shows that a missing type plays no other type's
    // burst in its place.
    std::erase_if(manager->flyItems,
                  [](const auto& attractor) { return attractor->EffectFlyType() == EffectFlyType::Box; });
    ToastUtility::FlyResource(EffectFlyType::Box, glm::vec3(0.f));
    for (const auto& attractor : manager->flyItems) {
        EXPECT_FALSE(attractor->usageParticle->IsPlaying());
    }
}

TEST_F(ToastManagerTest, AnAttractorSettlesOnItsIconTheFrameAfterItStarts) {
    auto* icon = engine::GameObject::Create("CashIcon");
    icon->GetTransform().SetPosition({5.f, 6.f, 0.f});
    auto* object = engine::GameObject::Create("Attractor");
    auto* attractor = object->AddComponent<EffectFlyAttractor>();
    attractor->dedicatedTarget = icon;
    Step();
    // The first frame leaves the attractor at the origin and the second puts it on the icon, so
    // code that depends on its place has to wait two frames after creating it.
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(0.f));
    Step();
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(5.f, 6.f, 0.f));
}

TEST_F(ToastManagerTest, TheCoffeeBreakBannerCountsDownAndIsGoneAfterThreeSeconds) {
    CoffeeTimeToast& coffee = *manager->coffeeTimeToast;
    engine::Tween countdown = manager->ShowCoffeeTimeToast();
    EXPECT_NEAR(countdown.Duration(), 3.f, 1e-4f);
    EXPECT_TRUE(coffee.container->GetGameObject().ActiveSelf());
    Step();
    // The text shows whole seconds left, rounded down: one frame in, about 2.98 s remain and it
    // reads 2. It reads 1 after a further second and 0 during the last one, with the banner still
    // visible.
    EXPECT_EQ(coffee.countDownTimeText->GetText(), "Ads break in 2s...");

    StepSeconds(0.3);
    EXPECT_NEAR(coffee.mask->SizeDelta().x, CoffeeTimeToast::kMaskWidth, 1e-3f);
    EXPECT_NEAR(coffee.carDecor->AnchoredPosition().x, CoffeeTimeToast::kCarEndX, 1e-3f);
    StepSeconds(0.7);
    EXPECT_EQ(coffee.countDownTimeText->GetText(), "Ads break in 1s...");
    StepSeconds(1.0);
    EXPECT_EQ(coffee.countDownTimeText->GetText(), "Ads break in 0s...");
    EXPECT_TRUE(coffee.container->GetGameObject().ActiveSelf());
    StepSeconds(1.0);
    EXPECT_FALSE(coffee.container->GetGameObject().ActiveSelf());
    EXPECT_FALSE(countdown.IsActive());

    // A second show starts over from a hidden mask and the car's start.
    manager->ShowCoffeeTimeToast();
    // Checked without a frame in between: the show call itself puts the mask and the car back.
    EXPECT_EQ(coffee.mask->SizeDelta().x, 0.f);
    EXPECT_EQ(coffee.carDecor->AnchoredPosition().x, CoffeeTimeToast::kCarStartX);
}
