#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Slider;

class SliderTest : public testing_support::UiTestWorld {
protected:
    SliderTest() {
        auto* background = Make<engine::Image>("Slider", MakeCanvas("Canvas"), glm::vec2(0.f), {400.f, 40.f});
        slider = background->GetGameObject().AddComponent<Slider>();
        auto* area = MakeRect("FillArea", slider);
        area->SetAnchors(glm::vec2(0.f), glm::vec2(1.f));
        area->SetSizeDelta(glm::vec2(0.f));
        fill = Make<engine::Image>("Fill", area)->GetComponent<engine::RectTransform>();
        fill->SetSizeDelta(glm::vec2(0.f));
        slider->SetFillRect(fill);
        slider->SetMaxValue(10.f);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }

    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedForWholeNumbers) {
    struct Case {
        bool whole;
        float set;
        float expected;
    };
    for (const Case& c : {Case{false, 3.6f, 3.6f}, Case{true, 3.6f, 4.f}, Case{true, 2.5f, 3.f},
                          Case{true, -5.f, 0.f}, Case{false, 15.f, 10.f}}) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.set << (c.whole ? " whole" : "");
    }
    // A narrower range pulls the value in, and says so.
    changes.clear();
    slider->SetMaxValue(4.f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.f);
    EXPECT_EQ(changes, (std::vector<float>{4.f}));
}

TEST_F(SliderTest, ListenersHearOnlyRealChangesAndNotSilentOnes) {
    slider->SetValue(5.f);
    slider->SetValue(5.f);
    slider->SetValueWithoutNotify(7.f);
    EXPECT_FLOAT_EQ(slider->Value(), 7.f);
    EXPECT_EQ(changes, (std::vector<float>{5.f}));
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.7f);  // the fill shows a silent change too

    int other = 0;
    const auto id = slider->onValueChanged.AddListener([&other](float) { ++other; });
    slider->SetValue(1.f);
    slider->onValueChanged.RemoveListener(id);
    slider->SetValue(2.f);
    EXPECT_EQ(other, 1);
    slider->onValueChanged.RemoveAllListeners();
    slider->SetValue(3.f);
    EXPECT_EQ(changes, (std::vector<float>{5.f, 1.f, 2.f}));
}

TEST_F(SliderTest, PointerSetsTheValueAlongTheDirection) {
    // The slider spans x 200..600 on the 800-wide screen.
    Events().SetPointer({500.f, 300.f}, true);
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    Events().SetPointer({260.f, 300.f}, true);
    Events().SetPointer({260.f, 300.f}, false);
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f);

    slider->SetDirection(Slider::Direction::RightToLeft);
    Click({500.f, 300.f});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.f);

    slider->SetInteractable(false);
    Click({300.f, 300.f});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
}

}  // namespace
