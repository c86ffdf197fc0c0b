#pragma once

// An append-only file of JSON objects, one a line, as the phone's reporting services keep them.

#include <cstddef>
#include <filesystem>
#include <mutex>

#include "engine/serial/JsonFwd.h"

namespace engine {

// Each line is written and flushed before Append returns, so a crash loses no earlier line. Safe to
// use from several threads. An empty path keeps nothing on disk and only counts the lines.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path = {});

    // False when the line could not be written (logged with the path).
    bool Append(const Json& line);

    const std::filesystem::path& Path() const { return path_; }
    std::size_t LinesAppended() const;

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::size_t appended_ = 0;
};

}  // namespace engine
