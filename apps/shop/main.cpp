#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Time.h"
#include "engine/prefs/DefaultDataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/content/GameScenes.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/utility/startup/RegisterGameUtilityServiceTypes.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

int Run(const CommandLine& options) {
    const std::uint64_t seed = options.seed.value_or(
        static_cast<std::uint64_t>(engine::SystemClock::Now().time_since_epoch().count()));
    engine::Random::InitState(seed);

    const std::string dataDirectory =
        options.dataDirectory.empty() ? engine::DefaultDataDirectory() : options.dataDirectory;
    std::filesystem::create_directories(dataDirectory);
    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(dataDirectory + "/prefs.sqlite"));

    if (!options.headless) {
        engine::Log::Info("shop: no game window yet; running headless");
    }

    engine::Engine engine;
    engine.Assets().SetRoot(SHOP_ASSETS_DIR);
    engine.Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
    framework::RegisterFrameworkServiceTypes();
    RegisterGameUtilityServiceTypes();
    Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    RegisterGameScenes(engine.Scenes());
    if (!engine.Scenes().LoadScene(FirstSceneName())) {
        return 1;
    }

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Headless frames are simulated at 60 Hz, back to back, so a run of N frames is repeatable.
    while (!stopRequested && !engine.QuitRequested() &&
           (!options.frames || engine::Time::FrameCount() < *options.frames)) {
        engine.Step(kHeadlessFrameSeconds);
    }
    engine.Quit();

    // Services go before the engine they may hold parts of.
    framework::StaticSlots::ResetAll();

    std::printf("shop: %lld frames, %.2f simulated seconds, scene %s\n",
                static_cast<long long>(engine::Time::FrameCount()), engine::Time::CurrentTime(),
                engine.Scenes().GetActiveScene().Name().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    try {
        options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "shop: %s\n%s", error.what(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "shop: fatal: %s\n", error.what());
        return 1;
    }
}
