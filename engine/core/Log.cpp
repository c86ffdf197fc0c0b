#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                     message.data());
    }
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<LogSink> sink = std::make_shared<StderrSink>();
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(State().mutex);
        if (level < State().minimum) {
            return;
        }
        sink = State().sink;
    }
    sink->Write(level, message);
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    auto previous = std::move(State().sink);
    State().sink = sink ? std::move(sink) : std::make_shared<StderrSink>();
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

class ScopedLogCapture::Sink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        entries.push_back({level, std::string(message)});
    }
    std::vector<LogEntry> entries;
};

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<Sink>()) {
    previous_ = Log::SetSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(previous_);
}

const std::vector<LogEntry>& ScopedLogCapture::Entries() const {
    return sink_->entries;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    for (const auto& entry : sink_->entries) {
        if (entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool ScopedLogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& entry : sink_->entries) {
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void ScopedLogCapture::Clear() {
    sink_->entries.clear();
}

}  // namespace engine
