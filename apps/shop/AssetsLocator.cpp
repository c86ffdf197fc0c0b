/*
 * Settles which assets folder a run reads and refuses one that would fail later. Find takes the
 * requested folder, or else walks Candidates in order, and puts its choice through Check before
 * returning it. Check reads the catalogue first, then looks for worksheets without their imported
 * tables. File system queries use the error_code overloads, so an unreadable path counts as absent
 * and the caller gets an AssetsError with a readable message.
 */
#include "AssetsLocator.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/assets/AssetCatalog.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

void CheckCatalog(const fs::path& folder) {
    const fs::path index = folder / engine::AssetCatalog::kIndexFileName;
    std::error_code error;
    if (!fs::is_regular_file(index, error)) {
        throw AssetsError("assets folder " + Quoted(folder) + " has no " +
                          engine::AssetCatalog::kIndexFileName);
    }
    std::ifstream in(index, std::ios::binary);
    // With exceptions off, malformed text gives a discarded value instead of a parse_error, so
    // every bad catalogue ends in the one AssetsError below.
    const auto entries = nlohmann::json::parse(in, nullptr, false);
    if (!in || entries.is_discarded() || !entries.is_object()) {
        throw AssetsError(Quoted(index) + " is not a JSON object of key -> path");
    }
    for (const auto& [key, path] : entries.items()) {
        // The type test must come first, because get<std::string>() throws a JSON error on any
        // other type. Paths are taken relative to the assets folder.
        if (!path.is_string() || !fs::is_regular_file(folder / path.get<std::string>(), error)) {
            throw AssetsError("assets folder " + Quoted(folder) + " lacks the file of catalogue entry '" +
                              key + "'");
        }
    }
}

// The source tree's assets/ holds worksheets the build imports into tables; pointing the game at
// it is an easy mistake to name.
void CheckTablesImported(const fs::path& folder) {
    std::error_code error;
    // A folder without tables/ sets the error at once, so the loop body never runs and the check
    // passes.
    for (fs::directory_iterator it(folder / "tables", error), end; !error && it != end; it.increment(error)) {
        const fs::path& sheet = it->path();
        if (sheet.extension() == ".csv" && !fs::exists(fs::path(sheet).replace_extension(".json"), error)) {
            throw AssetsError(
                "assets folder " + Quoted(folder) + " holds the worksheet " + Quoted(sheet.filename()) +
                " but not its imported table; use a build's staged folder (build/<preset>/assets)");
        }
    }
}

}  // namespace

std::vector<fs::path> AssetsLocator::Candidates(const fs::path& executableDirectory) {
    // Normalising works on the text alone: from /opt/shop/bin the second candidate reads
    // /opt/shop/share/shop/assets.
    return {
        (executableDirectory / "assets").lexically_normal(),
        (executableDirectory / "../share/shop/assets").lexically_normal(),
        (executableDirectory / SHOP_STAGED_ASSETS_FROM_EXECUTABLE).lexically_normal(),
    };
}

fs::path AssetsLocator::Find(const fs::path& requested, const fs::path& executableDirectory) {
    if (!requested.empty()) {
        std::error_code error;
        if (!fs::is_directory(requested, error)) {
            throw AssetsError("--assets " + Quoted(requested) + " is not a folder");
        }
        Check(requested);
        return requested;
    }
    if (executableDirectory.empty()) {
        throw AssetsError("cannot tell where the executable is to find its assets; pass --assets DIR");
    }
    // A candidate counts once it holds a catalogue: a stray folder of that name is passed over.
    std::string lookedIn;
    for (const fs::path& candidate : Candidates(executableDirectory)) {
        std::error_code error;
        if (fs::exists(candidate / engine::AssetCatalog::kIndexFileName, error)) {
            // The first candidate with a catalogue settles the search: if it fails the check, the
            // error goes out and later candidates are not tried.
            Check(candidate);
            return candidate;
        }
        const bool folder = fs::is_directory(candidate, error);
        lookedIn += "\n  " + candidate.string() + (folder ? " (no catalog.json)" : " (missing)");
    }
    throw AssetsError("no assets folder found; looked in:" + lookedIn + "\npass --assets DIR");
}

void AssetsLocator::Check(const fs::path& folder) {
    CheckCatalog(folder);
    CheckTablesImported(folder);
}

fs::path AssetsLocator::ExecutableDirectory() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Find turns the empty path into a request to pass --assets.
    return error ? fs::path() : executable.parent_path();
}
