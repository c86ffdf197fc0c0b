#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"

namespace {

class DemoSceneTest : public testing_support::GameTestWorld {
protected:
    DemoSceneTest() {
        engine::Screen::SetResolution(1280, 720);
        GetEngine().Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
    }
};

}  // namespace

TEST_F(DemoSceneTest, WalkersLeaveTheirStartAndTheButtonOpensTheStore) {
    auto* walker = engine::GameObject::Find("Shopper 0");
    ASSERT_NE(walker, nullptr);
    const glm::vec3 start = walker->GetTransform().Position();
    Step(180);
    EXPECT_GT(glm::length(walker->GetTransform().Position() - start), 1.f);

    // The button sits at the bottom centre of the 1280 x 720 reference screen.
    auto& events = engine::EventSystem::Current();
    events.SetPointer({640.f, 59.f}, true);
    events.SetPointer({640.f, 59.f}, false);
    Step();

    auto* status = engine::GameObject::Find("Status")->GetComponent<engine::Text>();
    EXPECT_NE(status->GetText().find("Open"), std::string::npos);
    const auto& plays = GetEngine().Audio().Recorder()->Plays();
    EXPECT_TRUE(
        std::any_of(plays.begin(), plays.end(), [](const auto& play) { return play.key == "sfx_ui_click"; }));
}
