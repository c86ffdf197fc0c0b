#pragma once

#include <coroutine>
#include <exception>

#include "engine/async/IntrusiveList.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationRegistration.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Base of the awaiters the scheduler resumes. An already cancelled token throws
// OperationCanceled at once. Cancelling the token while suspended takes the wait out of the
// scheduler and resumes the routine inside Cancel(), where the co_await throws OperationCanceled.
class SchedulerWait : public detail::IntrusiveNode {
public:
    // Movable before it is awaited (to pass it to a routine), never while suspended.
    SchedulerWait(SchedulerWait&&) noexcept = default;
    SchedulerWait& operator=(const SchedulerWait&) = delete;

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume();

protected:
    SchedulerWait(CancellationToken token, TaskScheduler::Queue queue)
        : token_(std::move(token)), queue_(queue) {}
    virtual ~SchedulerWait() = default;

    // True when no suspension is needed (checked before suspending).
    virtual bool ReadyAtOnce() { return false; }
    // Called as the wait is queued, to note the frame or the due time.
    virtual void Begin(const TaskScheduler& scheduler) = 0;
    // Asked by the scheduler in each run of its phase; an exception resumes the routine with it.
    virtual bool Ready(const TaskScheduler& scheduler) = 0;

private:
    friend class TaskScheduler;
    bool Poll(const TaskScheduler& scheduler);
    void Resume();
    void OnCanceled();

    CancellationToken token_;
    CancellationRegistration registration_;
    std::coroutine_handle<> handle_;
    std::exception_ptr error_;
    TaskScheduler::Queue queue_;
    bool suspended_ = false;
    bool canceled_ = false;
};

}  // namespace engine
