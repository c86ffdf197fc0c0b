/*
 * Tests an existing file for write permission, and for a new one the nearest existing folder above
 * it, without creating anything.
 */
#include "ScreenshotTarget.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& file, const std::string& reason) {
    throw std::runtime_error("cannot write the screenshot '" + file.string() + "': " + reason);
}

}  // namespace

void ScreenshotTarget::CheckWritable(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) {
        if (fs::is_directory(file, error)) {
            Fail(file, "it is a folder");
        }
        if (access(file.c_str(), W_OK) != 0) {
            Fail(file, std::strerror(errno));
        }
        return;
    }
    // The nearest folder that exists is where the missing ones (or the file) would be made.
    fs::path folder = fs::absolute(file, error).parent_path();
    // The absolute path gives a bare "shot.png" a parent to start from. The root is its own
    // parent, which ends the climb.
    while (!folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path()) {
        folder = folder.parent_path();
    }
    if (!fs::is_directory(folder, error)) {
        Fail(file, "'" + folder.string() + "' is not a folder");
    }
    // Making an entry in a folder takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        Fail(file, "folder '" + folder.string() + "': " + std::strerror(errno));
    }
}
