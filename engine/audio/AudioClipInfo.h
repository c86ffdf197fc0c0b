#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// Length and layout of a sound file, read from its headers without decoding it (WAV and Ogg
// Vorbis). The null backend uses it to know when a voice would have finished.
struct AudioClipInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

    // Nothing when the file is missing, of another format or damaged.
    static std::optional<AudioClipInfo> Read(const std::filesystem::path& file);
};

}  // namespace engine
