#include "engine/platform/JsonLinesFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

bool JsonLinesFile::Append(const Json& line) {
    const std::string text = line.dump();
    std::lock_guard lock(mutex_);
    if (!path_.empty()) {
        std::error_code ignored;
        if (path_.has_parent_path()) {
            std::filesystem::create_directories(path_.parent_path(), ignored);
        }
        std::ofstream out(path_, std::ios::app);
        out << text << '\n';
        out.flush();
        if (!out) {
            Log::Error("cannot append to " + path_.string() + ": the line is lost: " + text);
            return false;
        }
    }
    ++appended_;
    return true;
}

std::size_t JsonLinesFile::LinesAppended() const {
    std::lock_guard lock(mutex_);
    return appended_;
}

}  // namespace engine
