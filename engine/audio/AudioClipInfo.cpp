#include "engine/audio/AudioClipInfo.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint64_t LittleEndian(const Bytes& bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

bool HasTag(const Bytes& bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<AudioClipInfo> ReadWav(const Bytes& bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    AudioClipInfo info;
    std::uint64_t blockAlign = 0;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (HasTag(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            info.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            info.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
            blockAlign = LittleEndian(bytes, body + 12, 2);
        } else if (HasTag(bytes, at, "data")) {
            // A stream cut short (or written with a placeholder size) still plays what is there.
            dataBytes = std::min<std::uint64_t>(size, bytes.size() - body);
            haveData = true;
        }
        at = body + static_cast<std::size_t>(size + (size & 1));  // chunks are padded to even sizes
    }
    if (!haveData || blockAlign == 0 || info.sampleRate <= 0 || info.channels <= 0) {
        return std::nullopt;
    }
    info.frames = dataBytes / blockAlign;
    return info;
}

std::optional<AudioClipInfo> ReadOggVorbis(const Bytes& bytes) {
    // First page: 27-byte header, the segment table, then the identification packet
    // (0x01 "vorbis", version, channels, rate).
    if (!HasTag(bytes, 0, "OggS") || bytes.size() < 27) {
        return std::nullopt;
    }
    const std::size_t packet = 27 + bytes[26];
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis")) {
        return std::nullopt;
    }
    AudioClipInfo info;
    info.channels = bytes[packet + 11];
    info.sampleRate = static_cast<int>(LittleEndian(bytes, packet + 12, 4));
    // The last page's granule position is the number of frames in the stream.
    for (std::size_t at = bytes.size() - 4; at > 0; --at) {
        if (HasTag(bytes, at, "OggS") && at + 14 <= bytes.size()) {
            info.frames = LittleEndian(bytes, at + 6, 8);
            break;
        }
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || info.frames == 0) {
        return std::nullopt;
    }
    return info;
}

}  // namespace

std::optional<AudioClipInfo> AudioClipInfo::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto wav = ReadWav(bytes)) {
        return wav;
    }
    return ReadOggVorbis(bytes);
}

}  // namespace engine
