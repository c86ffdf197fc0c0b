#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/FramePhase.h"
#include "engine/core/FrameProbe.h"
#include "support/TestWorld.h"

namespace {

using FrameLoopProbeTest = testing_support::TestWorld;

// Writes down the tween phase's handlers as the loop tells them.
class TweenProbe : public engine::FrameProbe {
public:
    explicit TweenProbe(std::vector<std::string>& events) : events_(events) {}
    void BeforeHandler(engine::FramePhase phase, std::size_t index) override {
        Note(phase, "before ", index);
    }
    void AfterHandler(engine::FramePhase phase, std::size_t index) override { Note(phase, "after ", index); }
    std::size_t handlers = 0;

private:
    void Note(engine::FramePhase phase, const char* when, std::size_t index) {
        if (phase == engine::FramePhase::Tweens) {
            handlers = index + 1;
            events_.push_back(when + std::to_string(index));
        }
    }
    std::vector<std::string>& events_;
};

TEST_F(FrameLoopProbeTest, ProbeBracketsEachHandlerWhereItRunsAndHearsNothingOnceWithdrawn) {
    engine::FrameLoop& loop = GetEngine().Loop();
    std::vector<std::string> events;
    const auto first = loop.AddHandler(engine::FramePhase::Tweens, [&] { events.emplace_back("first"); });
    const auto second = loop.AddHandler(engine::FramePhase::Tweens, [&] { events.emplace_back("second"); });
    TweenProbe probe(events);
    engine::CurrentInstance<engine::FrameProbe>::Publish(&probe);
    Step();
    engine::CurrentInstance<engine::FrameProbe>::Publish(nullptr);

    // The engine's own tween handler comes first; ours follow in the order added.
    ASSERT_GE(probe.handlers, 2u);
    const std::string a = std::to_string(probe.handlers - 2);
    const std::string b = std::to_string(probe.handlers - 1);
    const std::vector<std::string> ours = {"before " + a, "first",  "after " + a,
                                           "before " + b, "second", "after " + b};
    ASSERT_GE(events.size(), ours.size());
    EXPECT_EQ(std::vector<std::string>(events.end() - static_cast<std::ptrdiff_t>(ours.size()), events.end()),
              ours);

    events.clear();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    loop.RemoveHandler(first);
    loop.RemoveHandler(second);
}

}  // namespace
