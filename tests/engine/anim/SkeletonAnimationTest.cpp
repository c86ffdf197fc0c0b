#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonTrackEntry;

// The blind box's skeleton: appears, idles closed, taps in a loop, opens.
class SkeletonAnimationTest : public testing_support::TestWorld {
protected:
    SkeletonAnimationTest() {
        skeleton = engine::GameObject::Create("BlindBox")->AddComponent<SkeletonAnimation>();
        skeleton->AddAnimation("appear", 0.5f);
        skeleton->AddAnimation("idle_close", 1.f);
        skeleton->AddAnimation("loop_tap", 0.25f);
        skeleton->AddAnimation("open", 0.75f);
        skeleton->AddSkin("cat_face");
    }

    SkeletonAnimation* skeleton = nullptr;
};

}  // namespace

TEST_F(SkeletonAnimationTest, CompletionFiresAtTheEndAndCanChainTheNextAnimation) {
    std::vector<std::string> journal;
    std::shared_ptr<SkeletonTrackEntry> appear = skeleton->SetAnimation(0, "appear", false);
    ASSERT_NE(appear, nullptr);
    appear->onComplete = [&](SkeletonTrackEntry& entry) {
        journal.push_back("complete " + entry.animation);
        skeleton->SetAnimation(0, "idle_close", true)->onComplete = [&](SkeletonTrackEntry& idle) {
            journal.push_back("complete " + idle.animation);
        };
    };
    appear->onEnd = [&](SkeletonTrackEntry& entry) { journal.push_back("end " + entry.animation); };

    Step(29);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(appear->IsComplete());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"complete appear", "end appear"}));
    EXPECT_TRUE(appear->IsComplete()) << "a kept entry stays readable after the track moved on";
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "idle_close");

    // A loop completes once per pass.
    Step(120);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete appear", "end appear", "complete idle_close",
                                                 "complete idle_close"}));
}

TEST_F(SkeletonAnimationTest, SinglePlayHoldsItsEndAndTracksAreIndependent) {
    int opened = 0;
    int taps = 0;
    skeleton->SetAnimation(0, "open", false)->onComplete = [&](SkeletonTrackEntry&) { ++opened; };
    skeleton->SetAnimation(1, "loop_tap", true)->onComplete = [&](SkeletonTrackEntry&) { ++taps; };
    Step(90);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(taps, 6);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "open");

    int ended = 0;
    skeleton->GetCurrent(1)->onEnd = [&](SkeletonTrackEntry&) { ++ended; };
    skeleton->ClearTracks();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationLogsAndLeavesTheTrackAlone) {
    skeleton->SetAnimation(0, "appear", false);
    EXPECT_EQ(skeleton->SetAnimation(0, "box_open_pro", false), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Animation 'box_open_pro' not found!"));
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "appear");

    ASSERT_NE(skeleton->FindAnimation("open"), nullptr);
    EXPECT_EQ(skeleton->FindAnimation("open")->duration, 0.75f);
    EXPECT_EQ(skeleton->AnimationDuration("missing"), 0.f);
    EXPECT_FALSE(skeleton->HasAnimation("missing"));
}

TEST_F(SkeletonAnimationTest, SkinsByName) {
    EXPECT_EQ(skeleton->Skin(), "default");
    EXPECT_TRUE(skeleton->SetSkin("cat_face"));
    EXPECT_FALSE(skeleton->SetSkin("dog_face"));
    EXPECT_EQ(skeleton->Skin(), "cat_face");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Skin 'dog_face' not found!"));
}
