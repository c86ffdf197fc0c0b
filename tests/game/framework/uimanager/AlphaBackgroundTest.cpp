#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameTestWorld.h"
#include "game/framework/uimanager/AlphaBackground.h"

namespace {

namespace ui = Vantor::UIManager::Runtime;

class AlphaBackgroundTest : public testing_support::GameTestWorld {
protected:
    // An enabled backdrop whose image has the given alpha.
    static engine::GameObject* Backdrop(const char* name, float alpha) {
        auto* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Image>()->SetAlpha(alpha);
        object->AddComponent<ui::AlphaBackground>();
        return object;
    }

    static float AlphaOf(const engine::GameObject* backdrop) {
        return backdrop->GetComponent<engine::Image>()->Color().a;
    }
};

TEST_F(AlphaBackgroundTest, OnlyTheNewestBackdropDims) {
    auto* first = Backdrop("First", 0.6f);
    auto* second = Backdrop("Second", 0.8f);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.f);
    EXPECT_FLOAT_EQ(AlphaOf(second), 0.8f);
    second->SetActive(false);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.6f);
}

TEST_F(AlphaBackgroundTest, ABackdropClosedOutOfOrderLeavesTheNewestDimming) {
    auto* first = Backdrop("First", 0.6f);
    auto* middle = Backdrop("Middle", 0.7f);
    auto* top = Backdrop("Top", 0.8f);

    middle->SetActive(false);
    EXPECT_FLOAT_EQ(AlphaOf(top), 0.8f);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.f);
    // The top is still the one a newer backdrop takes over from.
    auto* next = Backdrop("Next", 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(top), 0.f);
    EXPECT_FLOAT_EQ(AlphaOf(next), 0.5f);
    next->SetActive(false);
    EXPECT_FLOAT_EQ(AlphaOf(top), 0.8f);
    top->SetActive(false);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.6f);

    // Shown again, the out-of-order one dims at its own alpha over the first.
    middle->SetActive(true);
    EXPECT_FLOAT_EQ(AlphaOf(middle), 0.7f);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.f);

    // A destroyed backdrop leaves no entry behind.
    engine::Object::DestroyImmediate(middle);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.6f);
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_FLOAT_EQ(AlphaOf(first), 0.6f);
}

}  // namespace
