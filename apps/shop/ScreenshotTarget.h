#pragma once

// Checks, before a run, that its screenshot can be written, rather than finding out after its last frame.

#include <filesystem>
#include <stdexcept>

class ScreenshotTarget {
public:
    // Throws std::runtime_error naming the path when the file cannot be created or replaced: it is
    // a folder, it or the folder it would go in is not writable, or a part of its folder is a file.
    // Missing folders are fine where they could be made (the screenshot makes them).
    static void CheckWritable(const std::filesystem::path& file);
};
