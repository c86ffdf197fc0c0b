#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/GameTestWorld.h"
#include "game/utility/IParamPopup.h"
#include "game/utility/IPopupStack.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopUpVisual.h"

namespace {

// The framework's steps in small: push and activate, remove the uppermost occurrence and deactivate.
class TinyStack final : public IPopupStack {
public:
    void Show(engine::Component& popup) override {
        stack.emplace_back(&popup);
        popup.GetGameObject().SetActive(true);
    }
    void Hide(engine::Component& popup) override {
        const auto found = std::find(stack.rbegin(), stack.rend(), engine::Ref<engine::Component>(&popup));
        if (found != stack.rend()) {
            stack.erase(std::next(found).base());
        }
        popup.GetGameObject().SetActive(false);
    }
    bool TryPeek(engine::Component*& popup) const override {
        popup = stack.empty() ? nullptr : stack.back().Get();
        return popup != nullptr;
    }
    long Count(const engine::Component* popup) const {
        return std::count(stack.begin(), stack.end(),
                          engine::Ref<engine::Component>(const_cast<engine::Component*>(popup)));
    }

    std::vector<engine::Ref<engine::Component>> stack;
};

class ShopPopUp final : public engine::Component {};

class HirePopUp final : public engine::Component, public IParamPopup<int> {
public:
    int Model() const override { return candidate; }
    void SetModel(int model) override {
        candidate = model;
        activeWhenSet = GetGameObject().ActiveSelf();
    }
    int candidate = -1;
    bool activeWhenSet = true;
};

// Moves the popup sideways instead of scaling it.
class SlideVisual final : public PopUpVisual {
public:
    engine::Tween Visual_Show() override {
        ++shows;
        return engine::Engine::Current().Tweens().MoveX(GetTransform(), 0.f, 0.5f);
    }
    engine::Tween Visual_Hide() override {
        ++hides;
        return engine::Engine::Current().Tweens().MoveX(GetTransform(), -2000.f, 0.5f);
    }
    int shows = 0;
    int hides = 0;
};

class PopUpUtilityTest : public testing_support::GameTestWorld {
protected:
    static constexpr double kTenth = 0.1;

    PopUpUtilityTest() : stack(std::make_shared<TinyStack>()) { PopUpUtility::SetPopupStack(stack); }

    // Created hidden, as the popup manager creates screens.
    template <class T>
    static T* MakePopup(const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static float Scale(const engine::Component& popup) { return popup.GetTransform().LocalScale().x; }
    static engine::Component* Top() {
        engine::Component* top = nullptr;
        PopUpUtility::GetPopUpAtTop(top);
        return top;
    }
    void Tenths(int count) { Step(count, kTenth); }

    std::shared_ptr<TinyStack> stack;
};

TEST_F(PopUpUtilityTest, ShowPushesAtOnceAndScalesFromZeroToOneInThreeTenths) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    const engine::Tween show = PopUpUtility::Show(*shop);
    EXPECT_EQ(Top(), shop);
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());

    // Never started by the caller, it plays anyway.
    Tenths(1);
    EXPECT_GT(Scale(*shop), 0.f);
    EXPECT_LT(Scale(*shop), 1.f);
    Tenths(2);
    EXPECT_FLOAT_EQ(Scale(*shop), 1.f);
    EXPECT_TRUE(show.IsComplete());
}

TEST_F(PopUpUtilityTest, AVisualAnimatesOnlyTheDirectionsItsFlagsAllow) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    auto* visual = shop->GetGameObject().AddComponent<SlideVisual>();
    visual->usingShow = false;

    PopUpUtility::Show(*shop);
    Tenths(1);
    EXPECT_EQ(visual->shows, 0);
    EXPECT_LT(Scale(*shop), 1.f) << "the plain scale stands in";
    Tenths(2);

    const engine::Tween hide = PopUpUtility::Hide(*shop);
    EXPECT_EQ(visual->hides, 1);
    EXPECT_FLOAT_EQ(hide.Duration(), 0.5f) << "the visual's own hide plays, then the removal";
    Tenths(5);
    EXPECT_FLOAT_EQ(shop->GetTransform().Position().x, -2000.f);
    EXPECT_FLOAT_EQ(Scale(*shop), 1.f);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(PopUpUtilityTest, AHidingPopupStaysOnTopAndActiveUntilItsAnimationEnds) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    PopUpUtility::Show(*shop);
    Tenths(3);

    const engine::Tween hide = PopUpUtility::Hide(*shop);
    Tenths(2);
    EXPECT_EQ(Top(), shop);
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
    Tenths(1);
    EXPECT_TRUE(hide.IsComplete());
    EXPECT_EQ(Top(), nullptr);
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(*shop), 0.f);
}

TEST_F(PopUpUtilityTest, ShowingAgainDuringTheHideCompletesTheHideFirstAndStaysShown) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    PopUpUtility::Show(*shop);
    Tenths(3);
    const engine::Tween hide = PopUpUtility::Hide(*shop);
    Tenths(1);

    PopUpUtility::Show(*shop);
    EXPECT_TRUE(hide.IsComplete()) << "whoever awaits the hide sees it end";
    EXPECT_EQ(stack->Count(shop), 1);
    engine::Task<ShopPopUp*> wait = PopUpUtility::WaitForPopUpAtTop<ShopPopUp>();

    // Well past where the old hide would have ended.
    Tenths(10);
    EXPECT_EQ(Top(), shop);
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(*shop), 1.f);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), shop);
}

TEST_F(PopUpUtilityTest, ShowingAVisualAgainDuringItsHideStartsFromTheHidesEndPose) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    auto* visual = shop->GetGameObject().AddComponent<SlideVisual>();
    PopUpUtility::Show(*shop);
    Tenths(5);
    PopUpUtility::Hide(*shop);
    Tenths(2);

    PopUpUtility::Show(*shop);
    EXPECT_EQ(visual->shows, 2);
    Tenths(10);
    EXPECT_EQ(Top(), shop);
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(shop->GetTransform().Position().x, 0.f);
}

TEST_F(PopUpUtilityTest, AWaitForAPopupOnTopEndsOnlyWhenThatKindIsOnTop) {
    auto* shop = MakePopup<ShopPopUp>("Shop");
    auto* hire = MakePopup<HirePopUp>("Hire");
    engine::Task<HirePopUp*> wait = PopUpUtility::WaitForPopUpAtTop<HirePopUp>();
    PopUpUtility::Show(*hire);
    PopUpUtility::Show(*shop);
    Tenths(2);
    EXPECT_FALSE(wait.IsCompleted()) << "the hiring screen is open but not on top";

    PopUpUtility::Hide(*shop);
    Tenths(4);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), hire);
}

TEST_F(PopUpUtilityTest, AParamPopupGetsItsModelBeforeItShows) {
    auto* hire = MakePopup<HirePopUp>("Hire");
    PopUpUtility::Show(*hire, 7);
    EXPECT_EQ(hire->Model(), 7);
    EXPECT_FALSE(hire->activeWhenSet);

    PopUpUtility::Hide(*hire);
    Tenths(3);
    PopUpUtility::Show(*hire);
    EXPECT_EQ(hire->Model(), 7) << "the one-argument show leaves the model alone";
}

TEST_F(PopUpUtilityTest, AnEmptyStackHasNoTopAndAnUnboundStackIsAnError) {
    engine::Component* top = engine::GameObject::Create("Other")->AddComponent<ShopPopUp>();
    EXPECT_FALSE(PopUpUtility::GetPopUpAtTop(top));
    EXPECT_EQ(top, nullptr);

    PopUpUtility::SetPopupStack(nullptr);
    auto* shop = MakePopup<ShopPopUp>("Shop");
    const engine::Tween show = PopUpUtility::Show(*shop);
    EXPECT_FALSE(show.IsActive());
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no popup stack"));
    EXPECT_FALSE(PopUpUtility::GetPopUpAtTop(top));
}

}  // namespace
