#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace {

class SdlMixerBackendTest : public testing_support::TestWorld {};

}  // namespace

// The disk driver writes the mixed stream to a file, faster than real time: what reaches it is
// what a speaker would have played.
TEST_F(SdlMixerBackendTest, DiskDriverReceivesTheMixedSound) {
    testing_support::TempDirectory folder;
    const std::string output = (folder / "out.raw").string();
    testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    testing_support::ScopedEnvironment file("SDL_DISKAUDIOFILE", output);
    testing_support::ScopedEnvironment delay("SDL_DISKAUDIODELAY", "0");

    engine::AudioSystem& audio = GetEngine().Audio();
    audio.SetAssetsDirectory(SHOP_ASSETS_DIR);
    if (!audio.OpenDevice()) {
        GTEST_SKIP() << "the disk audio driver could not be opened";
    }
    EXPECT_EQ(audio.Backend().Name(), "SDL_mixer");
    EXPECT_EQ(audio.Recorder(), nullptr);
    EXPECT_TRUE(audio.Preload("music_main")) << "Ogg clips decode into memory";

    ASSERT_NE(audio.PlaySound("coin", 1.f, 0.f, 1.5f), 0u);  // through the resampler
    ASSERT_NE(audio.PlaySound("payment_scan"), 0u);
    // The mixer runs on its own thread; a generous bound keeps a broken driver from hanging.
    for (int i = 0; i < 5000 && (audio.IsPlaying("coin") || audio.IsPlaying("payment_scan")); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(audio.IsPlaying("coin"));
    audio.SetBackend(nullptr);  // closes the device and its file

    std::ifstream in(output, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof(sample))) {
        samples.push_back(sample);
    }
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 32767 / 10) << "the stream is silent";
}
