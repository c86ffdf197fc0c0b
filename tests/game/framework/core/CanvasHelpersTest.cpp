#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestWorld.h"
#include "game/framework/core/AlwaysRenderByCamera.h"
#include "game/framework/core/AlwaysRenderCamera.h"
#include "game/framework/core/RectExtensions.h"

namespace {

namespace core = Vantor::Core::Runtime;

class CanvasHelpersTest : public testing_support::GameTestWorld {
protected:
    static engine::Canvas* Registered(const char* name) {
        auto* object = engine::GameObject::Create(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        engine::ActivationBatch batch;
        object->AddComponent<core::AlwaysRenderByCamera>()->canvas = canvas;
        return canvas;
    }
};

TEST_F(CanvasHelpersTest, TheCameraBindsTheCanvasesRegisteredBeforeIt) {
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();

    engine::Canvas* hud = Registered("Hud");
    engine::Canvas* gone = Registered("Gone");
    engine::Canvas* twice = Registered("Twice");
    // A second registration of one canvas stands as its own entry; the first goes with its owner.
    auto* extra = engine::GameObject::Create("Extra");
    {
        engine::ActivationBatch batch;
        extra->AddComponent<core::AlwaysRenderByCamera>()->canvas = twice;
    }
    EXPECT_EQ(core::AlwaysRenderByCamera::all_canvas.Get().size(), 4u);
    engine::Object::DestroyImmediate(extra);
    EXPECT_EQ(core::AlwaysRenderByCamera::all_canvas.Get().size(), 3u);
    engine::Object::DestroyImmediate(gone);

    engine::GameObject::Create("Binder")->AddComponent<core::AlwaysRenderCamera>();
    engine::Canvas* late = Registered("Late");
    for (engine::Canvas* bound : {hud, twice}) {
        EXPECT_EQ(bound->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(bound->WorldCamera(), camera);
    }
    EXPECT_EQ(late->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(late->WorldCamera(), nullptr);
}

TEST_F(CanvasHelpersTest, WorldRectSpansTheWorldCorners) {
    auto* object = engine::GameObject::Create("Panel");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200.f, 100.f});
    rect->SetPivot({0.f, 0.f});
    object->GetTransform().SetLocalPosition({30.f, 40.f, 0.f});
    object->GetTransform().SetLocalScale({2.f, 1.f, 1.f});
    const engine::Rect world = core::RectExtensions::WorldRect(*rect);
    EXPECT_FLOAT_EQ(world.x, 30.f);
    EXPECT_FLOAT_EQ(world.y, 40.f);
    EXPECT_FLOAT_EQ(world.width, 400.f);
    EXPECT_FLOAT_EQ(world.height, 100.f);
}

}  // namespace
