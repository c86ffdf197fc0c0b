#pragma once

// Finds the game's staged assets folder: the one asked for, or one beside the executable.

#include <filesystem>
#include <stdexcept>
#include <vector>

// Thrown when no usable assets folder can be had; the message says what is wrong and where.
class AssetsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetsLocator {
public:
    // The folders looked in, in order, when none is asked for: "<exe>/assets", the installed
    // "<exe>/../share/shop/assets" and the build tree's staged folder, all relative to the
    // executable's folder so that a moved or installed tree still finds its own.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executableDirectory);

    // The requested folder when one is given, else the first candidate that holds a catalogue;
    // either way checked with Check. Throws AssetsError, naming the folders looked in when no
    // candidate has a catalogue.
    static std::filesystem::path Find(const std::filesystem::path& requested,
                                      const std::filesystem::path& executableDirectory);

    // Throws AssetsError unless the folder holds a readable catalogue whose files are all there
    // and no worksheet is left unimported.
    static void Check(const std::filesystem::path& folder);

    // The running executable's folder (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ExecutableDirectory();
};
