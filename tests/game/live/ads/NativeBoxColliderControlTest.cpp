/*
 * Checks when the tap collider of a native ad is switched off by screens opened over it. Screens
 * are pushed to and removed from the popup manager, and the control on the ad object turns the
 * collider on or off to match. A screen leaves it on if it is registered under one of the exempt
 * catalogue keys or belongs to an allowed type. Changes show only after some frames, so the state
 * is read through TapAreaOn.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTestWorld.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/live/ads/NativeBoxColliderControl.h"
#include "game/ui/popups/Popups.h"

namespace {

using Vantor::UIManager::Runtime::IPopup;
using Vantor::UIManager::Runtime::PopupManager;

class TestPopup : public engine::Component, public IPopup {};
// Adds nothing to its base, so that an allowance given to the base type can be tried on a derived
// screen.
class DerivedScreen : public TestPopup {};

class NativeBoxColliderControlTest : public testing_support::GameTestWorld {
protected:
    void SetUp() override {
        manager = engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        auto* ad = engine::GameObject::Create("NativeAd");
        collider = ad->AddComponent<engine::BoxCollider>();
        ad->AddComponent<NativeBoxColliderControl>(collider);
    }
    // The allowed types are static and outlive the fixture; left in place, TestPopup would stay
    // allowed and the other test would fail.
    void TearDown() override { NativeBoxColliderControl::ClearAllowed(); }

    // A screen registered under a catalogue entry's key, as its handle would register it.
    template <class Screen = TestPopup>
    Screen* Open(const PopupHandleBase* entry = nullptr) {
        auto* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
        if (entry) {
            manager->popups[entry->Key()] = engine::Ref<IPopup>(screen);
        }
        manager->Push(*screen);
        return screen;
    }

    // Enough frames for a physics step.
    bool TapAreaOn() {
        Step(3);
        return collider->Enabled();
    }

    PopupManager* manager = nullptr;
    engine::BoxCollider* collider = nullptr;
};

TEST_F(NativeBoxColliderControlTest, TheTapAreaIsOffUnderAnyScreenButTheCounterAndPaymentOnes) {
    EXPECT_TRUE(TapAreaOn());
    const PopupHandleBase* const keptScreens[] = {&Popups::cashiermountingpopup, &Popups::cashpaymentpopup,
                                                  &Popups::atmpaymentpopup};
    for (const PopupHandleBase* kept : keptScreens) {
        TestPopup* screen = Open(kept);
        EXPECT_TRUE(TapAreaOn()) << kept->Path();
        manager->Remove(*screen);
    }

    TestPopup* counter = Open(&Popups::cashiermountingpopup);
    TestPopup* settings = Open(&Popups::settingpopup);
    EXPECT_FALSE(TapAreaOn());
    manager->Remove(*settings);
    EXPECT_TRUE(TapAreaOn());
    manager->Remove(*counter);
    // Opened without a catalogue entry, so no key exempts it and it counts as an ordinary covering
    // screen.
    Open();
    EXPECT_FALSE(TapAreaOn());
}

TEST_F(NativeBoxColliderControlTest, AScreenOfAnAllowedTypeKeepsTheTapArea) {
    // Allowing the base type must also cover classes derived from it, so the match is not on the
    // exact type.
    NativeBoxColliderControl::AllowOver<TestPopup>();
    Open<DerivedScreen>();
    EXPECT_TRUE(TapAreaOn());
}

}  // namespace
