#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetsLocator.h"
#include "CommandLine.h"
#include "Presentation.h"
#include "ScreenshotTarget.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Time.h"
#include "engine/platform/CrashTerminateHandler.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/ads/AdSdk.h"
#include "engine/prefs/DefaultDataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"
#include "game/content/AdTestPanelKey.h"
#include "game/content/BlindBoxPreview.h"
#include "game/content/CheckoutScreenPreview.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ScreenPreview.h"
#include "game/content/Store1Furniture.h"
#include "game/content/Store1Layout.h"
#include "game/content/Store1Staff.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/live/ads/AdScreen.h"
#include "game/utility/startup/DeviceNumberFormat.h"
#include "game/utility/startup/GameInitialize.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Puts the main camera at the scene's view marker of that name; false when there is none.
bool ShowView(const std::string& name) {
    auto* marker = engine::GameObject::Find(std::string(Store1Layout::ViewMarkerPrefix) + name);
    auto* camera = engine::Camera::Main();
    if (!marker || !camera) {
        return false;
    }
    // The view holds still: the camera brain no longer follows the player's camera.
    if (auto* brain = camera->GetGameObject().GetComponent<engine::CameraBrain>()) {
        brain->SetEnabled(false);
    }
    camera->GetTransform().SetPositionAndRotation(marker->GetTransform().Position(),
                                                  marker->GetTransform().Rotation());
    return true;
}

void StartGame(engine::Engine& engine, const std::filesystem::path& assets);

// Stores the clock at that time of its saved day, the store closed unless `open`; the store's clock
// restores it when the scene is built.
void SetClock(int minutesOfDay, bool open) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->GameClockSaveData) {
        std::fprintf(stderr, "shop: no save records to set the clock in\n");
        return;
    }
    GameClockSaveData& record = *saves->GameClockSaveData;
    record.SetStoreOpenState(open);
    record.SaveGameTime(record.GetGameTime().Date() + engine::TimeSpan::FromMinutes(minutesOfDay));
}

// Experience as the store would grant it, so a level gained shows its screen.
void GrantExp(int amount) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->PlayerSaveData) {
        std::fprintf(stderr, "shop: no save records to grant experience in\n");
        return;
    }
    saves->PlayerSaveData->AddExp(amount);
}

void StartAdNetwork(engine::Engine& engine, const CommandLine& options, bool windowed);
std::unique_ptr<Presentation> OpenPresentation(engine::Engine& engine, const CommandLine& options);
void RunFrames(engine::Engine& engine, Presentation* presentation, const CommandLine& options, bool realTime);

int RunGame(const CommandLine& options, const std::filesystem::path& assets);

int Run(const CommandLine& options) {
    // Checked before anything starts, so a bad path costs no run.
    const std::filesystem::path assets =
        AssetsLocator::Find(options.assetsDirectory, AssetsLocator::ExecutableDirectory());
    if (!options.screenshot.empty()) {
        ScreenshotTarget::CheckWritable(options.screenshot);
    }

    const std::uint64_t seed = options.seed.value_or(
        static_cast<std::uint64_t>(engine::SystemClock::Now().time_since_epoch().count()));
    engine::Random::InitState(seed);

    const std::string dataDirectory =
        options.dataDirectory.empty() ? engine::DefaultDataDirectory() : options.dataDirectory;
    std::filesystem::create_directories(dataDirectory);
    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(dataDirectory + "/prefs.sqlite"));

    // The outside services outlive the engine, so an error that ends the run is still reported.
    engine::OutsideServiceOverrides overrides;
    overrides.dependencyStatus = options.servicesStatus;
    if (options.remoteFetchFails) {
        overrides.remoteFetchSucceeds = false;
    }
    engine::OutsideServices outside(dataDirectory, overrides);
    using PublishedServices = engine::CurrentInstance<engine::OutsideServices>;
    PublishedServices::Publish(&outside);
    struct Withdraw {
        ~Withdraw() { PublishedServices::Publish(nullptr); }
    } withdraw;
    try {
        return RunGame(options, assets);
    } catch (const std::exception& error) {
        outside.Crashes().ReportUncaught(error.what());
        throw;
    }
}

int RunGame(const CommandLine& options, const std::filesystem::path& assets) {
    // A screenshot of a headless run is rendered offscreen, with no display needed.
    if (options.headless && !options.screenshot.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    engine::Engine engine;
    StartGame(engine, assets);
    const std::unique_ptr<Presentation> presentation = OpenPresentation(engine, options);
    const bool realTime = presentation && !options.headless;
    if (realTime) {
        engine.Audio().OpenDevice();
    }

    if (options.clockMinutes) {
        SetClock(*options.clockMinutes, options.storeOpen);
    }
    StartAdNetwork(engine, options, realTime);

    RegisterGameScenes(engine.Scenes());
    AdTestPanelKey* adTestPanel = AdTestPanelKey::Create();
    if (!engine.Scenes().LoadScene(FirstSceneName())) {
        return 1;
    }
    if (options.adTestPanel) {
        adTestPanel->Open();
    }
    if (!options.view.empty() && !ShowView(options.view)) {
        std::fprintf(stderr, "shop: the scene has no view named '%s'\n", options.view.c_str());
        return 2;
    }
    if (options.exp) {
        GrantExp(*options.exp);
    }
    if (options.blindBoxes && !BlindBoxPreview::Open(*options.blindBoxes)) {
        return 2;
    }
    if (!options.openScreen.empty() && !ScreenPreview::Open(options.openScreen)) {
        return 2;
    }
    if (options.shelfBox && !Store1Furniture::DropShelfBox(*options.shelfBox)) {
        return 2;
    }
    if (options.cashierLicense && !Store1Staff::BuyCashierLicense()) {
        return 2;
    }
    if (!options.checkoutScreen.empty() &&
        !CheckoutScreenPreview::Start(*CheckoutScreenPreview::StopFor(options.checkoutScreen))) {
        return 2;
    }
    RunFrames(engine, presentation.get(), options, realTime);
    engine.Quit();

    // Services go before the engine they may hold parts of.
    framework::StaticSlots::ResetAll();

    std::printf("shop: %lld frames, %.2f simulated seconds, scene %s\n",
                static_cast<long long>(engine::Time::FrameCount()), engine::Time::CurrentTime(),
                engine.Scenes().GetActiveScene().Name().c_str());
    return 0;
}

// The stand-in ad network: its settings file with this run's overrides; in a window its ads are
// shown on a screen of their own, otherwise they end at once as the settings say.
void StartAdNetwork(engine::Engine& engine, const CommandLine& options, bool windowed) {
    engine::AdNetworkSettings settings;
    if (const std::optional<std::string> text = engine.Assets().LoadText("ad_network")) {
        settings = engine::AdNetworkSettings::FromJson(*text);
    }
    settings.fill = options.adFill.value_or(settings.fill);
    settings.loadLatencySeconds = options.adLatency.value_or(settings.loadLatencySeconds);
    settings.paidValueMicros = options.adPaidMicros.value_or(settings.paidValueMicros);
    settings.failToPresent = settings.failToPresent || options.adFailToPresent;
    settings.closeEarly = settings.closeEarly || options.adCloseEarly;
    engine::AdSdk::Configure(settings);
    if (windowed) {
        AdScreen::Create();
    }
}

// The engine's assets and the game's start-up hook and services, before any scene.
void StartGame(engine::Engine& engine, const std::filesystem::path& assets) {
    engine.Assets().SetRoot(assets);
    engine.Audio().SetAssetsDirectory(assets);
    DeviceNumberFormat::Apply();
    GameInitialize::RuntimeInitializeOnLoad();
    RegisterGameServiceTypes();
    Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
}

// A window when one is wanted and can be had, or an offscreen one for a screenshot; none otherwise.
std::unique_ptr<Presentation> OpenPresentation(engine::Engine& engine, const CommandLine& options) {
    // SDL would fall back to an invisible offscreen window; with no display we say so and run
    // headless instead.
    auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const bool display = isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
    if (!options.headless && !display) {
        engine::Log::Info("shop: no display found; running headless");
    }
    if ((options.headless || !display) && options.screenshot.empty()) {
        return nullptr;
    }
    try {
        return std::make_unique<Presentation>(engine, engine::WindowSettings{});
    } catch (const engine::WindowError& error) {
        if (!options.screenshot.empty()) {
            throw std::runtime_error(std::string("no frame to take a screenshot of: ") + error.what());
        }
        engine::Log::Info(std::string("shop: no display (") + error.what() + "); running headless");
    }
    return nullptr;
}

// Headless frames are simulated at 60 Hz, back to back, so a run of N frames is repeatable; a
// window runs on the real clock.
void RunFrames(engine::Engine& engine, Presentation* presentation, const CommandLine& options,
               bool realTime) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    auto last = std::chrono::steady_clock::now();
    while (!stopRequested && !engine.QuitRequested() &&
           (!options.frames || engine::Time::FrameCount() < *options.frames)) {
        if (presentation && !presentation->PumpEvents()) {
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Step(realTime ? elapsed : kHeadlessFrameSeconds);
        if (presentation) {
            const bool lastFrame = options.frames && engine::Time::FrameCount() >= *options.frames;
            presentation->Present(lastFrame ? std::filesystem::path(options.screenshot)
                                            : std::filesystem::path());
        }
    }
    if (presentation && !options.screenshot.empty() && !options.frames) {
        engine::Log::Warning("shop: --screenshot is written on the last of --frames N; none was given");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Errors that escape the catch below (thrown on another thread, or through noexcept) still
    // leave a crash report while the outside services run.
    engine::CrashTerminateHandler::Install();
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
