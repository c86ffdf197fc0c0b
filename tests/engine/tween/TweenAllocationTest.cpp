#include <cstdlib>
#include <new>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "support/TestWorld.h"

// Sanitizer builds bring their own allocator, which a replaced operator new would fight, so the
// count is only taken in plain builds.
#if !defined(__SANITIZE_ADDRESS__)

// Counts heap allocations while `counting` is set; everything else passes straight to malloc.
namespace {
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    ::operator delete(memory);
}

namespace {

using TweenAllocationTest = testing_support::TestWorld;

TEST_F(TweenAllocationTest, FramesOfRunningTweensDoNotAllocate) {
    engine::TweenManager& tweens = GetEngine().Tweens();
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        engine::Transform& t = engine::GameObject::Create("tweened")->GetTransform();
        tweens.Move(t, glm::vec3(static_cast<float>(i)), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        tweens.Rotate(t, glm::vec3(0.f, 90.f, 0.f), 0.7f).SetLoops(-1);
        tweens.ShakeScale(t, 0.4f, glm::vec3(0.1f)).SetLoops(-1).SetUpdate(true);
        tweens.PunchPosition(t, glm::vec3(0.f, 1.f, 0.f), 0.3f).SetLoops(-1);
        tweens.Jump(t, glm::vec3(1.f), 1.f, 2, 0.6f).SetDelay(0.1f).SetLoops(-1);
        // Starts (and reads its start) mid-run: its sample buffers were reserved when made.
        tweens.Path(t, {glm::vec3(1.f), glm::vec3(2.f, 0.f, 1.f)}, 0.5f).SetDelay(0.3f);
        tweens.DelayedCall(0.25f, [&calls] { ++calls; });
        auto sequence = tweens.CreateSequence();
        sequence.Append(tweens.Scale(t, 2.f, 0.2f))
            .AppendCallback([&calls] { ++calls; })
            .Append(tweens.Scale(t, 1.f, 0.2f))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    counting = true;
    Step(60);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(calls, 20);
}

}  // namespace

#endif
