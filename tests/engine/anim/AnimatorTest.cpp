#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

using engine::Animator;
using engine::AnimatorState;

// A carton lid: idles, opens and closes by trigger, "DefaultState" played by name.
class AnimatorTest : public testing_support::TestWorld {
protected:
    AnimatorTest() {
        animator = engine::GameObject::Create("Carton")->AddComponent<Animator>();
        animator->AddState(Tracked({"Idle", 1.f, true}));
        animator->AddState(Tracked({"Open", 0.5f, false}));
        animator->AddState(Tracked({"Close", 0.25f, false}));
        animator->AddState({"Wave", 1.f});
    }

    AnimatorState Tracked(AnimatorState state) {
        const std::string name = state.name;
        state.onEnter = [this, name] { journal.push_back("enter " + name); };
        state.onExit = [this, name] { journal.push_back("exit " + name); };
        return state;
    }

    Animator* animator = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

// FNV-1a reference values: hashes written into data must not change between builds.
static_assert(Animator::StringToHash("") == static_cast<int>(0x811c9dc5u));
static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));

TEST_F(AnimatorTest, TriggerPlaysItsStateForItsLengthThenReturnsToTheDefault) {
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("Open");
    EXPECT_EQ(animator->CurrentStateName(0), "Open") << "the transition happens in the call";
    EXPECT_TRUE(animator->IsPlaying("Open"));
    EXPECT_FALSE(animator->GetTrigger("Open")) << "the transition used the trigger";

    Step(15);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    Step(14);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsPlaying("Open"));

    animator->SetTrigger("Close");
    Step(15);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter Idle", "exit Idle", "enter Open", "exit Open", "enter Idle",
                                        "exit Idle", "enter Close", "exit Close", "enter Idle"}));
}

TEST_F(AnimatorTest, MappedTriggersLeadToTheirStateAndUnmappedOnesWait) {
    animator->MapTrigger("Bye", "Wave");
    animator->SetTrigger("Bye");
    EXPECT_EQ(animator->CurrentStateName(), "Wave");

    animator->SetTrigger("Angry");
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_TRUE(animator->GetTrigger("Angry"));
    animator->ResetTrigger("Angry");
    EXPECT_FALSE(animator->GetTrigger("Angry"));

    animator->MapTrigger("Cheer", "Dance");
    animator->SetTrigger("Cheer");
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "leads to the missing state 'Dance'"));
}

TEST_F(AnimatorTest, ParametersAreSharedBetweenNamesAndHashesAndKeepTheirType) {
    const int speed = Animator::StringToHash("Speed");
    animator->SetFloat(speed, 0.25f);
    animator->SetFloat("Speed", 0.5f);
    EXPECT_EQ(animator->GetFloat(speed), 0.5f);

    animator->SetBool(Animator::StringToHash("HoldGoods"), true);
    EXPECT_TRUE(animator->GetBool("HoldGoods"));
    animator->SetInteger("Picks", 3);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Picks")), 3);

    animator->SetBool("Speed", true);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "parameter 'Speed' is a float, not a bool"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(animator->GetBool("Speed"));

    EXPECT_FALSE(animator->HasParameter("Think"));
    EXPECT_FALSE(animator->GetBool("Think"));
    EXPECT_EQ(animator->GetFloat("Think"), 0.f);
}

TEST_F(AnimatorTest, PlaybackSpeedAndSpeedParameterScaleTheStateLength) {
    AnimatorState walk("Walk", 1.f);
    walk.speedParameter = "MoveSpeed";
    animator->AddState(walk);
    animator->SetSpeed(2.f);
    animator->SetTrigger("Open");  // 0.5 s at double speed
    Step(14);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetSpeed(1.f);
    animator->SetFloat("MoveSpeed", 0.f);
    animator->Play("Walk");
    Step(120);
    EXPECT_EQ(animator->CurrentStateName(), "Walk") << "a zero speed parameter holds the state";
    animator->SetFloat("MoveSpeed", 4.f);
    Step(15);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Scaled time: a paused game holds the state.
    animator->Play("Open");
    engine::Time::SetTimeScale(0.f);
    Step(60);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
}

TEST_F(AnimatorTest, PlayRestartsAndTheDefaultHoldsAtItsEnd) {
    animator->SetDefaultState("Close");
    animator->Play("Open");
    Step(20);
    animator->Play("Open");
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "Close");
    Step(60);
    EXPECT_EQ(animator->CurrentStateName(), "Close");
    EXPECT_EQ(animator->NormalizedTime(), 1.f);
    EXPECT_FALSE(animator->IsPlaying("Close"));

    animator->Play("DefaultState");
    EXPECT_EQ(animator->CurrentStateName(), "Close");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no state 'DefaultState' on 'Carton'"));
}

TEST_F(AnimatorTest, LoopingStateKeepsCountingAndStays) {
    Step(90);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
}
