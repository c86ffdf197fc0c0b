#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Toggle;

class ToggleTest : public testing_support::UiTestWorld {
protected:
    ToggleTest() {
        engine::Canvas* canvas = MakeCanvas("Canvas");
        group = canvas->GetGameObject().AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            auto* image = Make<engine::Image>(name, canvas, {-150.f + 150.f * static_cast<float>(i), 0.f});
            auto* toggle = image->GetGameObject().AddComponent<Toggle>();
            toggle->SetGraphic(Make<engine::Image>(name + "Check", toggle, glm::vec2(0.f), {20.f, 20.f}));
            toggle->SetGroup(group);
            toggle->onValueChanged.AddListener(
                [this, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
            tabs.push_back(toggle);
        }
    }
    static glm::vec2 At(int tab) { return {250.f + 150.f * static_cast<float>(tab), 300.f}; }
    std::vector<bool> States() const { return {tabs[0]->IsOn(), tabs[1]->IsOn(), tabs[2]->IsOn()}; }

    engine::ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> journal;
};

TEST_F(ToggleTest, GroupKeepsASingleChoice) {
    Click(At(0));
    Click(At(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Tab0 on", "Tab0 off", "Tab2 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[2]}));
    EXPECT_TRUE(tabs[2]->GetGraphic()->Enabled());
    EXPECT_FALSE(tabs[0]->GetGraphic()->Enabled());

    Click(At(2));  // the last one on stays on
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_EQ(journal.size(), 3u);

    tabs[1]->SetIsOnWithoutNotify(true);  // silently, the others too
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ToggleTest, SwitchOffWhenAllowedAndAllOff) {
    group->SetAllowSwitchOff(true);
    Click(At(1));
    Click(At(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());

    group->SetAllowSwitchOff(false);
    tabs[0]->SetIsOn(true);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());

    // Out of the group a toggle is on its own.
    tabs[0]->SetGroup(nullptr);
    tabs[0]->SetIsOn(true);
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
}

}  // namespace
