#include <gtest/gtest.h>

#include "engine/core/ActivationBatch.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/RawImage.h"
#include "game/utility/UtilityUiWorld.h"
#include "game/utility/image/RawImageScaling.h"

namespace {

class RawImageScalingTest : public testing_support::UtilityUiWorld {
protected:
    RawImageScalingTest() {
        GetEngine().Rendering().Textures().Register("Banners/Wide", engine::RgbaImage(1000, 500));
        GetEngine().Rendering().Textures().Register("Banners/Tall", engine::RgbaImage(500, 1000));
    }

    engine::RawImage* MakeImage(const std::string& texture) {
        engine::RectTransform* rect = MakeRect("Banner", canvas, glm::vec2(0.f), {100.f, 100.f});
        auto* image = rect->GetGameObject().AddComponent<engine::RawImage>();
        image->SetTexture(texture);
        rect->GetGameObject().AddComponent<RawImageScaling>();
        return image;
    }
};

TEST_F(RawImageScalingTest, AFrameAfterItIsEnabledTheImageFitsKeepingItsAspect) {
    engine::RawImage* wide = MakeImage("Banners/Wide");
    engine::RawImage* tall = MakeImage("Banners/Tall");
    engine::RawImage* blank = MakeImage("");
    EXPECT_EQ(wide->GetRectTransform().SizeDelta(), glm::vec2(100.f));
    Step();
    EXPECT_EQ(wide->GetRectTransform().SizeDelta(), glm::vec2(1500.f, 750.f));
    EXPECT_EQ(tall->GetRectTransform().SizeDelta(), glm::vec2(394.5f, 789.f));
    EXPECT_EQ(blank->GetRectTransform().SizeDelta(), glm::vec2(100.f));

    // Enabled again with another texture and a smaller frame, it fits anew.
    wide->GetGameObject().SetActive(false);
    wide->SetTexture("Banners/Tall");
    wide->GetComponent<RawImageScaling>()->maxSize = {200.f, 100.f};
    wide->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(wide->GetRectTransform().SizeDelta(), glm::vec2(50.f, 100.f));
}

TEST_F(RawImageScalingTest, DisabledBeforeTheFrameEndsItLeavesTheSizeAlone) {
    engine::RawImage* wide = MakeImage("Banners/Wide");
    wide->GetGameObject().SetActive(false);
    Step(2);
    EXPECT_EQ(wide->GetRectTransform().SizeDelta(), glm::vec2(100.f));
    EXPECT_EQ(RawImageScaling::GetFittedSize(1000, 500, 1500.f, 789.f), glm::vec2(1500.f, 750.f));
    EXPECT_EQ(RawImageScaling::GetFittedSize(500, 1000, 1500.f, 789.f), glm::vec2(394.5f, 789.f));
}

}  // namespace
