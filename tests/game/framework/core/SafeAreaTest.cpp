#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/core/SafeArea.h"
#include "support/TestWorld.h"

namespace {

namespace core = Vantor::Core::Runtime;
using Cutout = core::SafeArea::Cutout;

class SafeAreaTest : public testing_support::TestWorld {
protected:
    // A phone in portrait with a notch above and a gesture bar below.
    SafeAreaTest() {
        engine::Screen::SetResolution(1080, 2400);
        engine::Screen::SetSafeArea({0.f, 80.f, 1080.f, 2240.f});
        engine::Screen::SetDeviceType(engine::DeviceType::Handheld);
    }

    static engine::RectTransform* Fitted(Cutout cutout) {
        auto* object = engine::GameObject::Create("Panel");
        auto* rect = object->AddComponent<engine::RectTransform>();
        engine::ActivationBatch batch;  // the flags are set before the creation step runs
        object->AddComponent<core::SafeArea>()->cutout = cutout;
        return rect;
    }
};

TEST_F(SafeAreaTest, FitsTheFlaggedSidesIntoTheSafeArea) {
    struct Case {
        Cutout cutout;
        glm::vec2 min;
        glm::vec2 max;
    };
    const std::vector<Case> cases = {
        {Cutout::Top | Cutout::Down, {0.f, 80.f / 2400.f}, {1.f, 1.f - (2400.f - 2320.f) / 2400.f}},
        {Cutout{}, {0.f, 0.f}, {1.f, 1.f}},
        {Cutout::Top, {0.f, 0.f}, {1.f, 1.f - 80.f / 2400.f}},
    };
    for (const Case& c : cases) {
        const engine::RectTransform* rect = Fitted(c.cutout);
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.min.x) << static_cast<int>(c.cutout);
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, c.min.y) << static_cast<int>(c.cutout);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, c.max.x) << static_cast<int>(c.cutout);
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, c.max.y) << static_cast<int>(c.cutout);
        EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.f));
    }

    // A landscape notch on the left.
    engine::Screen::SetResolution(2400, 1080);
    engine::Screen::SetSafeArea({100.f, 0.f, 2200.f, 1080.f});
    const engine::RectTransform* rect = Fitted(Cutout::Left | Cutout::Right);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 100.f / 2400.f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.f - 100.f / 2400.f);
}

TEST_F(SafeAreaTest, LeavesTheRectAloneOffHandheldsAndOnAScreenWithoutSize) {
    engine::Screen::SetDeviceType(engine::DeviceType::Desktop);
    const engine::RectTransform* desktop = Fitted(Cutout::Top | Cutout::Down);
    EXPECT_EQ(desktop->AnchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(desktop->SizeDelta(), glm::vec2(100.f));

    // A minimised window reports 0 × 0.
    engine::Screen::SetDeviceType(engine::DeviceType::Handheld);
    engine::ScreenState& screen = GetEngine().Ui().GetScreen();
    screen.width = 0;
    screen.height = 0;
    const engine::RectTransform* minimised = Fitted(Cutout::Top | Cutout::Left);
    EXPECT_EQ(minimised->AnchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(minimised->AnchorMax(), glm::vec2(0.5f));
    EXPECT_EQ(minimised->SizeDelta(), glm::vec2(100.f));
}

}  // namespace
