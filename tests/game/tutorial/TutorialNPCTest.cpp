/*
 * Tests how the tutorial's speaker slides in and out, above all when Show interrupts a Hide. The
 * fixture builds the speech object and its sliding child by hand; the test steps frames and reads
 * the child's anchored x.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTestWorld.h"
#include "game/tutorial/TutorialNPC.h"

namespace {

// Counts deactivations, which reveals an object switched off and on again within one call, where
// ActiveSelf would look unchanged.
class DisableCounter : public engine::Component {
public:
    int disabled = 0;
    void OnDisable() override { ++disabled; }
};

class TutorialNPCTest : public testing_support::GameTestWorld {
protected:
    TutorialNPCTest() {
        auto* root = engine::GameObject::Create("Speech");
        root->AddComponent<engine::RectTransform>();
        npc = root->AddComponent<TutorialNPC>();
        auto* slide = engine::GameObject::Create("Npc", &root->GetTransform());
        npc->npcObject = slide;
        npc->npc = slide->AddComponent<engine::RectTransform>();
        npc->descriptionText = slide->AddComponent<engine::Text>();
        disables = slide->AddComponent<DisableCounter>();
        // The resting place is x = 100, and the off-screen place is 100 - 600 = -500.
        npc->originPositionX = 100.f;
        npc->deltaMoveX = -600.f;
        npc->npc->SetAnchoredPosition({0.f, 40.f});
    }
    float X() const { return npc->npc->AnchoredPosition().x; }

    TutorialNPC* npc = nullptr;
    DisableCounter* disables = nullptr;
};

TEST_F(TutorialNPCTest, ShowingDuringAHideEndsTheHideAtOnceAndSlidesInAgainFromOffScreen) {
    npc->Show("Hello");
    EXPECT_FLOAT_EQ(X(), -500.f);
    EXPECT_FLOAT_EQ(npc->npc->AnchoredPosition().y, 40.f);
    EXPECT_EQ(npc->descriptionText->GetText(), "Hello");
    Step(40);
    EXPECT_FLOAT_EQ(X(), 100.f);

    npc->Hide();
    Step(5);
    // Mid-slide (in-back first swings the other way).
    ASSERT_GT(X(), -500.f);
    ASSERT_NE(X(), 100.f);
    const int before = disables->disabled;
    npc->Show("Again");
    // Show first completes the pending hide, which switches the object off once, and then switches
    // it on and starts again from -500.
    EXPECT_EQ(disables->disabled, before + 1);
    EXPECT_TRUE(npc->npcObject->ActiveSelf());
    EXPECT_FLOAT_EQ(X(), -500.f);
    EXPECT_EQ(npc->descriptionText->GetText(), "Again");
    Step(40);
    EXPECT_FLOAT_EQ(X(), 100.f);

    npc->Hide();
    Step(30);
    EXPECT_FALSE(npc->npcObject->ActiveSelf());
    EXPECT_FLOAT_EQ(X(), -500.f);
}

}  // namespace
