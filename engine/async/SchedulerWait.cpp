#include "engine/async/SchedulerWait.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/OperationCanceled.h"

namespace engine {

bool SchedulerWait::await_ready() {
    canceled_ = token_.IsCancellationRequested();
    error_ = nullptr;
    return canceled_ || ReadyAtOnce();
}

bool SchedulerWait::await_suspend(std::coroutine_handle<> handle) {
    if (token_.IsCancellationRequested()) {  // cancelled by the check itself
        canceled_ = true;
        return false;
    }
    TaskScheduler& scheduler = CurrentInstance<TaskScheduler>::Get();
    Begin(scheduler);
    handle_ = handle;
    suspended_ = true;
    scheduler.Enqueue(*this, queue_);
    registration_ = token_.Register([this] { OnCanceled(); });
    return true;
}

void SchedulerWait::await_resume() {
    if (error_) {
        std::rethrow_exception(error_);
    }
    if (canceled_) {
        throw OperationCanceled();
    }
}

bool SchedulerWait::Poll(const TaskScheduler& scheduler) {
    try {
        return Ready(scheduler);
    } catch (...) {
        error_ = std::current_exception();
        return true;
    }
}

void SchedulerWait::Resume() {
    suspended_ = false;
    registration_.Dispose();  // the routine may cancel the token before this awaiter goes
    handle_.resume();
}

void SchedulerWait::OnCanceled() {
    if (!suspended_) {
        return;
    }
    Unlink();
    canceled_ = true;
    Resume();
}

}  // namespace engine
