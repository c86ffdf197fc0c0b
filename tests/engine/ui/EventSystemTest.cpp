#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragTrigger.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Image;
using engine::PointerEventData;

constexpr glm::vec2 kCentre{400.f, 300.f};

class EventSystemTest : public testing_support::UiTestWorld {
protected:
    std::vector<std::string> journal;

    Button* MakeButton(const std::string& name, engine::Component* parent,
                       glm::vec2 position = glm::vec2(0.f)) {
        Make<Image>(name, parent, position);
        auto* button = parent->GetTransform().Find(name)->GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
        return button;
    }

    engine::EventTrigger* Watch(engine::Component* element) {
        auto* trigger = element->GetGameObject().AddComponent<engine::EventTrigger>();
        const std::string name = element->Name();
        trigger->onPointerDown.AddListener(
            [this, name](PointerEventData&) { journal.push_back(name + ".down"); });
        trigger->onPointerUp.AddListener(
            [this, name](PointerEventData&) { journal.push_back(name + ".up"); });
        trigger->onPointerClick.AddListener(
            [this, name](PointerEventData&) { journal.push_back(name + ".click"); });
        return trigger;
    }

    std::vector<std::string> HitNames(glm::vec2 at) {
        std::vector<std::string> names;
        for (const auto& hit : Events().RaycastAll(at)) {
            names.push_back(hit.name);
        }
        return names;
    }
};

TEST_F(EventSystemTest, HigherSortingOrderIsHitFirstWhateverTheCreationOrder) {
    Canvas* high = MakeCanvas("HighCanvas", 10);
    Canvas* low = MakeCanvas("LowCanvas", 0);
    MakeButton("High", high);
    MakeButton("Low", low);

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"High", "Low"}));
    Click(kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"High.click"}));

    high->SetSortingOrder(-1);
    journal.clear();
    Click(kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Low.click"}));

    // A nested canvas with override sorting leaves its parent's order; without it, it stays inside.
    auto* nested = Make<Canvas>("Nested", high);
    MakeButton("Popup", nested);
    EXPECT_EQ(HitNames(kCentre).front(), "Low");
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Popup", "Low", "High"}));
}

TEST_F(EventSystemTest, CameraCanvasesLieBeneathOverlaysAndLaterSiblingsOnTop) {
    Canvas* camera = MakeCanvas("Camera", 100);
    camera->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    Canvas* overlay = MakeCanvas("Overlay", 0);
    MakeButton("World", camera);
    auto* first = MakeButton("First", overlay);
    MakeButton("Second", overlay);
    MakeButton("Child", first, glm::vec2(0.f));

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Second", "Child", "First", "World"}));
    first->GetTransform().SetAsLastSibling();
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Child", "First", "Second", "World"}));
}

TEST_F(EventSystemTest, CanvasGroupsPassThroughOrSwallowTheirSubtree) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeButton("Below", canvas);
    auto* panel = MakeRect("Panel", canvas, glm::vec2(0.f), {400.f, 400.f});
    auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
    Button* above = MakeButton("Above", panel);

    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Below"}));
    Click(kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Below.click"}));

    // Not interactable: the panel still catches the pointer, but nothing in it responds.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    journal.clear();
    Click(kCentre);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(above->IsInteractable());
    EXPECT_EQ(above->TargetGraphic()->Tint(), above->Colors().disabledColor);

    // Nested groups AND their flags, unless the inner one ignores the groups above it.
    auto* inner = above->GetGameObject().AddComponent<CanvasGroup>();
    Click(kCentre);
    EXPECT_TRUE(journal.empty());
    inner->SetIgnoreParentGroups(true);
    Click(kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"Above.click"}));
    EXPECT_EQ(above->TargetGraphic()->Tint(), above->Colors().normalColor);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Canvas* canvas = MakeCanvas("Canvas");
    Watch(Make<Image>("A", canvas, {-100.f, 0.f}));
    Watch(Make<Image>("B", canvas, {100.f, 0.f}));
    const glm::vec2 a = kCentre + glm::vec2(-100.f, 0.f);
    const glm::vec2 b = kCentre + glm::vec2(100.f, 0.f);

    Events().SetPointer(a, true);
    Events().SetPointer(b, true);
    Events().SetPointer(b, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up"}));

    // Wandering within the element is still a click.
    journal.clear();
    Events().SetPointer(a, true);
    Events().SetPointer(a + glm::vec2(30.f, 20.f), true);
    Events().SetPointer(a + glm::vec2(30.f, 20.f), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up", "A.click"}));

    // A click goes to the nearest handler above the hit: the image inside a button.
    journal.clear();
    Button* button = MakeButton("Button", canvas, {0.f, 200.f});
    Make<Image>("Icon", button, glm::vec2(0.f), {40.f, 40.f});
    Click(kCentre + glm::vec2(0.f, 200.f));
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.click"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndTakesThePressFromAnotherObject) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* area = Make<Image>("Area", canvas, glm::vec2(0.f), {600.f, 400.f});
    auto* drag = area->GetGameObject().AddComponent<engine::DragTrigger>();
    std::vector<glm::vec2> deltas;
    drag->onBeginDrag.AddListener([this](PointerEventData& e) {
        journal.push_back("begin");
        EXPECT_TRUE(e.dragging);
    });
    drag->onDrag.AddListener([&deltas](PointerEventData& e) { deltas.push_back(e.delta); });
    drag->onEndDrag.AddListener([this](PointerEventData&) { journal.push_back("end"); });
    Button* button = MakeButton("Button", area);
    Watch(button);

    Events().SetPointer(kCentre, true);
    Events().SetPointer(kCentre + glm::vec2(6.f, 0.f), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.down"}));
    EXPECT_FALSE(Events().IsDragging());

    Events().SetPointer(kCentre + glm::vec2(16.f, 0.f), true);
    Events().SetPointer(kCentre + glm::vec2(16.f, 5.f), true);
    Events().SetPointer(kCentre + glm::vec2(16.f, 5.f), true);  // no movement, no drag event
    Events().SetPointer(kCentre + glm::vec2(16.f, 5.f), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.down", "begin", "Button.up", "end"}));
    EXPECT_EQ(deltas, (std::vector<glm::vec2>{{10.f, 0.f}, {0.f, 5.f}}));
    EXPECT_FALSE(Events().IsDragging());
}

TEST_F(EventSystemTest, HiddenDisabledAndNonTargetElementsAreSkipped) {
    Canvas* canvas = MakeCanvas("Canvas");
    Make<Image>("Base", canvas, glm::vec2(0.f), {300.f, 300.f});
    auto* inactive = Make<Image>("Inactive", canvas);
    auto* disabled = Make<Image>("Disabled", canvas);
    auto* noTarget = Make<Image>("NoTarget", canvas);
    auto* hiddenCanvas = Make<Canvas>("HiddenCanvas", canvas);
    Make<Image>("InHiddenCanvas", hiddenCanvas);
    Make<Image>("Clear", canvas)->SetColor(glm::vec4(0.f));  // invisible tap catchers still catch

    inactive->GetGameObject().SetActive(false);
    disabled->SetEnabled(false);
    noTarget->SetRaycastTarget(false);
    hiddenCanvas->SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Clear", "Base"}));
    Events().SetPointer(kCentre, false);
    EXPECT_TRUE(Events().IsPointerOverUI());
    Events().SetPointer({5.f, 5.f}, false);
    EXPECT_FALSE(Events().IsPointerOverUI());
}

TEST_F(EventSystemTest, MaskClipsHitsToItsRect) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* viewport = Make<Image>("Viewport", canvas, glm::vec2(0.f), {200.f, 100.f});
    viewport->GetGameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Make<Image>("Content", viewport, glm::vec2(0.f), {200.f, 600.f});

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Content", "Viewport"}));
    EXPECT_TRUE(HitNames(kCentre + glm::vec2(0.f, 120.f)).empty());
}

TEST_F(EventSystemTest, HandlerThatThrowsIsLoggedAndTheRestStillRun) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* trigger = Watch(Make<Image>("A", canvas));
    trigger->onPointerUp.AddListener([](PointerEventData&) { throw std::runtime_error("boom"); });
    Click(kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up", "A.click"}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(EventSystemTest, ButtonListenersCanBeRemovedAndInvokedByCode) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Button", canvas);
    int extra = 0;
    const auto id = button->onClick.AddListener([&extra] { ++extra; });
    button->onClick.Invoke();
    EXPECT_EQ(extra, 1);
    EXPECT_TRUE(button->onClick.RemoveListener(id));
    Click(kCentre);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.click", "Button.click"}));

    button->SetInteractable(false);
    Click(kCentre);
    EXPECT_EQ(journal.size(), 2u);
    button->SetInteractable(true);
    button->onClick.RemoveAllListeners();
    Click(kCentre);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

}  // namespace
