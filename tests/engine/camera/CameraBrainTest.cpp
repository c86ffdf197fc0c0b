#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "support/TestWorld.h"

namespace {

using engine::CameraBrain;
using engine::VirtualCamera;

// Moves its object in LateUpdate, as a camera rig of the game does.
class LateMover final : public engine::Component {
public:
    void LateUpdate() override { GetTransform().Translate(step); }
    glm::vec3 step{0.f};
};

class CameraBrainTest : public testing_support::TestWorld {
protected:
    CameraBrainTest() {
        brain = engine::GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
        brain->SetFieldOfViewSink([this](float fieldOfView) { sunk.push_back(fieldOfView); });
    }

    static VirtualCamera* MakeCamera(const std::string& name, int priority, const glm::vec3& position,
                                     float fieldOfView = 60.f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(engine::math::Euler(glm::vec3(0.f, position.x * 10.f, 0.f)));
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        camera->SetFieldOfView(fieldOfView);
        return camera;
    }

    // The brain shows `camera`: its pose and its field of view.
    void ExpectShows(const VirtualCamera* camera) {
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(brain->ActiveVirtualCamera(), camera);
        EXPECT_EQ(brain->GetTransform().Position(), camera->GetTransform().Position());
        EXPECT_NEAR(engine::math::Angle(brain->GetTransform().Rotation(), camera->GetTransform().Rotation()),
                    0.f, 1e-3f);
        EXPECT_EQ(brain->FieldOfView(), camera->FieldOfView());
        ASSERT_FALSE(sunk.empty());
        EXPECT_EQ(sunk.back(), camera->FieldOfView());
    }

    CameraBrain* brain = nullptr;
    std::vector<float> sunk;
};

TEST_F(CameraBrainTest, HighestPriorityDrivesPoseAndFieldOfView) {
    VirtualCamera* low = MakeCamera("Low", 1, glm::vec3(1.f, 2.f, 3.f), 40.f);
    VirtualCamera* high = MakeCamera("High", 3, glm::vec3(4.f, 5.f, 6.f), 50.f);
    MakeCamera("Middle", 2, glm::vec3(7.f, 8.f, 9.f), 70.f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);  // nothing before its first LateUpdate
    Step();
    ExpectShows(high);

    low->SetPriority(5);
    Step();
    ExpectShows(low);
    // The lens is settable while shown, and the camera's moves are followed.
    low->SetFieldOfView(35.f);
    low->GetTransform().SetPosition(glm::vec3(-1.f, 0.f, 0.f));
    Step();
    ExpectShows(low);
    EXPECT_EQ(brain->FieldOfView(), 35.f);
}

TEST_F(CameraBrainTest, TiesGoToTheCameraRaisedOrEnabledLast) {
    VirtualCamera* first = MakeCamera("First", 2, glm::vec3(1.f, 0.f, 0.f));
    VirtualCamera* second = MakeCamera("Second", 2, glm::vec3(2.f, 0.f, 0.f));
    Step();
    ExpectShows(second);
    first->SetPriority(2);  // the same value, raised again
    Step();
    ExpectShows(first);

    VirtualCamera* third = MakeCamera("Third", 2, glm::vec3(3.f, 0.f, 0.f));
    third->SetEnabled(false);
    Step();
    ExpectShows(first);
    third->SetEnabled(true);
    Step();
    ExpectShows(third);

    // What the player camera does when leaving a fixed view: default up to 2, the other down to
    // 1; the default then wins although the other was set last.
    second->SetPriority(2);
    third->SetPriority(1);
    first->SetPriority(1);
    Step();
    ExpectShows(second);
}

TEST_F(CameraBrainTest, DisablingTheShownCameraFallsBack) {
    VirtualCamera* base = MakeCamera("Base", 1, glm::vec3(1.f, 0.f, 0.f), 45.f);
    VirtualCamera* top = MakeCamera("Top", 5, glm::vec3(2.f, 0.f, 0.f), 55.f);
    Step();
    ExpectShows(top);
    top->SetEnabled(false);
    Step();
    ExpectShows(base);
    top->SetEnabled(true);
    Step();
    ExpectShows(top);
    top->GetGameObject().SetActive(false);
    Step();
    ExpectShows(base);

    // With none left the brain keeps its last view.
    base->SetEnabled(false);
    const std::size_t sinks = sunk.size();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->GetTransform().Position(), base->GetTransform().Position());
    EXPECT_EQ(brain->FieldOfView(), 45.f);
    EXPECT_EQ(sunk.size(), sinks);
}

TEST_F(CameraBrainTest, DestroyedCameraIsNeverUsed) {
    VirtualCamera* base = MakeCamera("Base", 1, glm::vec3(1.f, 0.f, 0.f));
    VirtualCamera* top = MakeCamera("Top", 5, glm::vec3(2.f, 0.f, 0.f));
    Step();
    ExpectShows(top);
    engine::Object::DestroyImmediate(&top->GetGameObject());
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    Step();
    ExpectShows(base);

    // A deferred destroy: shown until the end of the frame, never after.
    VirtualCamera* next = MakeCamera("Next", 9, glm::vec3(3.f, 0.f, 0.f));
    Step();
    ExpectShows(next);
    engine::Object::Destroy(&next->GetGameObject());
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    Step();
    ExpectShows(base);
    EXPECT_EQ(GetEngine().VirtualCameras().Count(), 1u);
}

TEST_F(CameraBrainTest, FollowAndLookAtTrackTargetsMovedInTheSameLateUpdate) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* mover = player->AddComponent<LateMover>();
    mover->step = glm::vec3(0.f, 0.f, 1.f);
    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    shelf->GetTransform().SetPosition(glm::vec3(10.f, 0.f, 0.f));
    VirtualCamera* camera = MakeCamera("Follow", 1, glm::vec3(0.f));
    camera->SetFollow(&player->GetTransform(), glm::vec3(0.f, 1.6f, 0.f));
    camera->SetLookAt(&shelf->GetTransform());
    Step(3);
    const glm::vec3 eye = player->GetTransform().Position() + glm::vec3(0.f, 1.6f, 0.f);
    EXPECT_EQ(player->GetTransform().Position(), glm::vec3(0.f, 0.f, 3.f));
    EXPECT_EQ(brain->GetTransform().Position(), eye);
    const glm::vec3 forward = brain->GetTransform().Forward();
    EXPECT_NEAR(glm::dot(forward, glm::normalize(shelf->GetTransform().Position() - eye)), 1.f, 1e-5f);

    // A target that goes away leaves the camera where it was.
    engine::Object::DestroyImmediate(player);
    Step();
    EXPECT_EQ(camera->Follow(), nullptr);
    EXPECT_EQ(camera->GetTransform().Position(), eye);
}

TEST_F(CameraBrainTest, BlendEasesToTheNewCameraOverTheBlendTime) {
    brain->SetBlendTime(0.5f);
    MakeCamera("From", 1, glm::vec3(0.f), 40.f);
    Step();  // the first camera is cut to
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->GetTransform().Position(), glm::vec3(0.f));

    VirtualCamera* to = MakeCamera("To", 2, glm::vec3(0.f, 0.f, 10.f), 80.f);
    Step(1, 0.25);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), to);
    EXPECT_EQ(brain->GetTransform().Position().z, 0.f);  // the change frame still shows the old view
    Step(1, 0.25);
    EXPECT_NEAR(brain->GetTransform().Position().z, 5.f, 1e-4f);  // halfway: the ease is symmetric
    EXPECT_NEAR(brain->FieldOfView(), 60.f, 1e-3f);
    Step(1, 0.25);
    EXPECT_FALSE(brain->IsBlending());
    ExpectShows(to);

    brain->SetBlendTime(0.f);
    to->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->GetTransform().Position(), glm::vec3(0.f));
}

}  // namespace

TEST_F(CameraBrainTest, BrainOnTheMainCameraSetsItsLens) {
    auto* main = engine::GameObject::Create("Main Camera");
    auto* camera = main->AddComponent<engine::Camera>();
    main->AddComponent<CameraBrain>();
    MakeCamera("Shot", 1, glm::vec3(0.f, 3.f, 0.f), 42.f);
    Step();
    EXPECT_EQ(camera->FieldOfView(), 42.f);
    EXPECT_EQ(main->GetTransform().Position(), glm::vec3(0.f, 3.f, 0.f));
}
