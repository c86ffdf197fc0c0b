#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/utility/UtilityUiWorld.h"
#include "game/utility/toggle/ToggleGroup.h"

namespace {

using Utility::ToggleGroup::ToggleElement;
using Utility::ToggleGroup::ToggleGroup;

// A choice that writes down what it is told, into a log shared by the group.
class NotedChoice : public ToggleElement {
public:
    void InitState(bool selected) override {
        log->push_back("init " + std::to_string(Index()) + (selected ? " on" : " off"));
    }
    void OnChangeState(bool selected) override {
        log->push_back("change " + std::to_string(Index()) + (selected ? " on" : " off"));
    }
    std::vector<std::string>* log = nullptr;
};

// Three choices side by side, 100 units wide, each a button.
class ToggleGroupTest : public testing_support::UtilityUiWorld {
protected:
    ToggleGroupTest() {
        group = engine::GameObject::Create("Gender", &canvas->GetTransform())->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform* rect =
                MakeRect("Choice " + std::to_string(i), canvas, {-100.f + 100.f * i, 0.f});
            rect->GetGameObject().AddComponent<engine::Image>();
            rect->GetGameObject().AddComponent<engine::Button>();
            auto* choice = rect->GetGameObject().AddComponent<NotedChoice>();
            choice->log = &log;
            group->toggleElements.emplace_back(choice);
        }
    }

    static void Click(glm::vec2 at) {
        engine::EventSystem::Current().SetPointer(at, true);
        engine::EventSystem::Current().SetPointer(at, false);
    }

    ToggleGroup* group = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, InitialisingSetsEveryStateWithoutReportingAChoice) {
    std::vector<int> chosen;
    group->InitState(1, [&](int index) { chosen.push_back(index); });
    EXPECT_EQ(log, (std::vector<std::string>{"init 0 off", "init 1 on", "init 2 off"}));
    EXPECT_TRUE(chosen.empty());

    // Choice 2 sits right of the screen's centre (400, 300).
    log.clear();
    Click({500.f, 300.f});
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(log, (std::vector<std::string>{"change 0 off", "change 1 off", "change 2 on"}));

    // The same choice again is reported and drawn again.
    log.clear();
    Click({500.f, 300.f});
    EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ToggleGroupTest, AClickBeforeTheGroupIsSetUpChoosesNothing) {
    Click({300.f, 300.f});
    EXPECT_TRUE(log.empty());
    group->InitState(2, {});
    log.clear();
    Click({300.f, 300.f});
    EXPECT_EQ(log, (std::vector<std::string>{"change 0 on", "change 1 off", "change 2 off"}));
}

}  // namespace
