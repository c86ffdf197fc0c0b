#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/core/OperationCanceled.h"
#include "support/TestWorld.h"

using engine::OperationCanceled;
using engine::Task;
using engine::TaskCompletionSource;

namespace {

class TaskTest : public testing_support::TestWorld {
protected:
    engine::TaskScheduler& Scheduler() { return GetEngine().Tasks(); }
};

Task<int> Relay(Task<int> inner, std::vector<std::string>& journal) {
    journal.push_back("before");
    const int value = co_await inner;
    journal.push_back("after " + std::to_string(value));
    co_return value * 10;
}

// Ends with `error` (or succeeds, given none) once the gate opens.
Task<void> ThrowAfter(Task<void> gate, std::exception_ptr error) {
    co_await gate;
    if (error) {
        std::rethrow_exception(error);
    }
}

Task<std::string> CatchFrom(Task<void> inner) {
    try {
        co_await inner;
    } catch (const std::exception& error) {
        co_return std::string("caught: ") + error.what();
    }
    co_return "nothing thrown";
}

}  // namespace

TEST_F(TaskTest, StartsEagerlyAndResumesTheAwaiterWhenTheInnerTaskEnds) {
    std::vector<std::string> journal;
    TaskCompletionSource<int> source;
    Task<int> relay = Relay(source.GetTask(), journal);
    EXPECT_EQ(journal, std::vector<std::string>{"before"});
    EXPECT_FALSE(relay.IsCompleted());
    EXPECT_THROW((void)relay.Result(), std::logic_error);
    EXPECT_EQ(Scheduler().LiveTasks(), 1u);

    source.SetResult(4);  // resumes the relay inside the call
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after 4"}));
    ASSERT_TRUE(relay.IsCompletedSuccessfully());
    EXPECT_EQ(relay.Result(), 40);
    EXPECT_EQ(Scheduler().LiveTasks(), 0u);
}

TEST_F(TaskTest, OutcomesReachTheAwaiterAndTheStatus) {
    TaskCompletionSource<void> gate;
    Task<void> faulting = ThrowAfter(gate.GetTask(), std::make_exception_ptr(std::runtime_error("boom")));
    Task<void> canceling = ThrowAfter(gate.GetTask(), std::make_exception_ptr(OperationCanceled()));
    Task<std::string> catcher = CatchFrom(faulting);
    gate.SetResult();

    EXPECT_TRUE(faulting.IsFaulted());
    EXPECT_FALSE(faulting.IsCanceled());
    EXPECT_TRUE(faulting.IsCompleted());
    EXPECT_THROW(faulting.Result(), std::runtime_error);
    EXPECT_TRUE(canceling.IsCanceled());
    EXPECT_FALSE(canceling.IsFaulted());
    EXPECT_THROW(canceling.Result(), OperationCanceled);
    EXPECT_EQ(catcher.Result(), "caught: boom");
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(TaskTest, ATaskThatEndsBeforeItsFirstSuspensionIsAlreadyComplete) {
    TaskCompletionSource<void> open;
    open.SetResult();
    Task<std::string> immediate =
        CatchFrom(ThrowAfter(open.GetTask(), std::make_exception_ptr(std::runtime_error("at once"))));
    ASSERT_TRUE(immediate.IsCompleted());
    EXPECT_EQ(immediate.Result(), "caught: at once");
}

TEST_F(TaskTest, EveryAwaiterOfOneTaskIsResumed) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    TaskCompletionSource<int> source;
    Task<int> a = Relay(source.GetTask(), first);
    Task<int> b = Relay(source.GetTask(), second);
    source.SetResult(2);
    EXPECT_EQ(a.Result(), 20);
    EXPECT_EQ(b.Result(), 20);
    EXPECT_EQ(first.back(), "after 2");
    EXPECT_EQ(second.back(), "after 2");
}

TEST_F(TaskTest, CompletionSourceEndsOnceAndTrySetSaysWhetherItDid) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
    EXPECT_EQ(task.Result(), 1);

    TaskCompletionSource<void> canceled;
    canceled.SetCanceled();
    EXPECT_TRUE(canceled.GetTask().IsCanceled());

    TaskCompletionSource<void> failed;
    Task<std::string> catcher = CatchFrom(failed.GetTask());
    failed.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
    EXPECT_TRUE(failed.GetTask().IsFaulted());
    EXPECT_EQ(catcher.Result(), "caught: load failed");
}

namespace {
struct ForgetCase {
    const char* name;
    std::exception_ptr error;  // null: the task succeeds
    bool logged;
};
}  // namespace

TEST_F(TaskTest, ForgetLogsAnUnobservedFaultButNotACancellationOrASuccess) {
    const std::vector<ForgetCase> cases{
        {"fault", std::make_exception_ptr(std::runtime_error("disk full")), true},
        {"cancel", std::make_exception_ptr(OperationCanceled()), false},
        {"success", nullptr, false},
    };
    for (const ForgetCase& c : cases) {
        for (const bool endsFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (endsFirst ? ", forgotten after the end" : ", forgotten before"));
            Logs().Clear();
            TaskCompletionSource<void> gate;
            if (endsFirst) {
                gate.SetResult();
            }
            Task<void> task = ThrowAfter(gate.GetTask(), c.error);
            task.Forget();
            if (!endsFirst) {
                EXPECT_TRUE(Logs().Entries().empty());
                gate.SetResult();
            }
            EXPECT_TRUE(task.IsCompleted());
            if (c.logged) {
                ASSERT_EQ(Logs().Entries().size(), 1u);
                EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "disk full"));
            } else {
                EXPECT_TRUE(Logs().Entries().empty());
            }
        }
    }
}

TEST_F(TaskTest, WhenAllWaitsForTheLastTaskAndCollectsResultsInOrder) {
    TaskCompletionSource<int> number;
    TaskCompletionSource<std::string> text;
    TaskCompletionSource<void> signal;
    auto all = engine::WhenAll(number.GetTask(), text.GetTask(), signal.GetTask());
    text.SetResult("crate");
    signal.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    number.SetResult(7);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), std::make_tuple(7, std::string("crate"), std::monostate{}));

    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (const auto& source : sources) {
        tasks.push_back(source.GetTask());
    }
    Task<std::vector<int>> vector = engine::WhenAll(tasks);
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    EXPECT_FALSE(vector.IsCompleted());
    sources[1].SetResult(20);
    EXPECT_EQ(vector.Result(), (std::vector<int>{10, 20, 30}));

    EXPECT_TRUE(engine::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllRethrowsAFaultBeforeACancellationOnceAllHaveEnded) {
    TaskCompletionSource<void> canceled;
    TaskCompletionSource<void> faulted;
    TaskCompletionSource<void> pending;
    Task<std::string> catcher =
        CatchFrom(engine::WhenAll(canceled.GetTask(), faulted.GetTask(), pending.GetTask()));
    canceled.SetCanceled();
    faulted.SetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(catcher.IsCompleted());
    pending.SetResult();
    EXPECT_EQ(catcher.Result(), "caught: second");

    TaskCompletionSource<int> onlyCanceled;
    auto all = engine::WhenAll(std::vector<Task<int>>{onlyCanceled.GetTask()});
    onlyCanceled.SetCanceled();
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(TaskTest, WhenAnyAnswersTheFirstToEndAndTheOthersCanStillBeAwaited) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<std::string> fast;
    Task<std::size_t> any = engine::WhenAny(slow.GetTask(), fast.GetTask());
    std::vector<std::string> journal;
    Task<int> later = Relay(slow.GetTask(), journal);
    EXPECT_FALSE(any.IsCompleted());
    fast.SetException(std::make_exception_ptr(std::runtime_error("ends too")));
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    slow.SetResult(5);
    EXPECT_EQ(later.Result(), 50);

    TaskCompletionSource<int> done;
    done.SetResult(1);
    std::vector<Task<int>> tasks{TaskCompletionSource<int>().GetTask(), done.GetTask(), done.GetTask()};
    EXPECT_EQ(engine::WhenAny(tasks).Result(), 1u);
    EXPECT_THROW((void)engine::WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
}
