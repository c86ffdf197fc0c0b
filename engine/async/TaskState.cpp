#include "engine/async/TaskState.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"

namespace engine::detail {

void TaskStateBase::ThrowIfFailed() const {
    if (status_ == Status::Running) {
        throw std::logic_error("Task: the result is read before the task has ended");
    }
    if (error_) {
        std::rethrow_exception(error_);
    }
}

bool TaskStateBase::MarkSucceeded() {
    if (IsDone()) {
        return false;
    }
    status_ = Status::Succeeded;
    return true;
}

bool TaskStateBase::MarkFailed(std::exception_ptr error) {
    if (IsDone()) {
        return false;
    }
    error_ = std::move(error);
    try {
        std::rethrow_exception(error_);
    } catch (const OperationCanceled&) {
        status_ = Status::Canceled;
    } catch (...) {
        status_ = Status::Faulted;
    }
    return true;
}

std::coroutine_handle<> TaskStateBase::Finish() {
    if (forgotten_) {
        ReportIfUnobserved();
    }
    // Nothing can join once the task has ended, but an earlier waiter's run may end a later one.
    while (TaskContinuation* waiter = waiters_.PopFront()) {
        if (waiters_.Empty()) {
            return waiter->handle;
        }
        waiter->handle.resume();
    }
    return std::noop_coroutine();
}

void TaskStateBase::Forget() {
    if (forgotten_) {
        return;
    }
    forgotten_ = true;
    if (IsDone()) {
        ReportIfUnobserved();
    }
}

void TaskStateBase::ReportIfUnobserved() const {
    if (status_ != Status::Faulted) {
        return;
    }
    try {
        std::rethrow_exception(error_);
    } catch (const std::exception& error) {
        Log::Error(std::string("Unobserved task error: ") + error.what());
    } catch (...) {
        Log::Error("Unobserved task error: an exception that is not a std::exception");
    }
}

}  // namespace engine::detail
