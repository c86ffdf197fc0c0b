#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player or a script asked of this run.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::string dataDirectory;
    std::string assetsDirectory;
    std::string screenshot;
    // A named view of the scene for the main camera; empty for the scene's own.
    std::string view;
    // What the stand-ins of the phone's outside services answer, over their settings file.
    std::optional<int> servicesStatus;
    bool remoteFetchFails = false;
    // The game clock's time of day, in minutes after midnight, stored before the scene loads.
    std::optional<int> clockMinutes;
    // With clockMinutes: the store is open at that time.
    bool storeOpen = false;
    // The stand-in ad network's settings that this run overrides (see assets/platform/ad_network.json).
    std::optional<double> adFill;
    std::optional<double> adLatency;
    std::optional<std::int64_t> adPaidMicros;
    bool adFailToPresent = false;
    bool adCloseEarly = false;
    // Experience granted to the player once the store scene is up, as play would earn it.
    std::optional<int> exp;
    // Blind boxes of a stand-in carton to open the blind-box screen on once the scene is loaded.
    std::optional<int> blindBoxes;
    // Open the ad test panel over the first scene.
    bool adTestPanel = false;
    // A screen's template name to open once the scene is loaded.
    std::string openScreen;
    // A shelf row whose delivery container drops onto the delivery bay once the scene is loaded.
    std::optional<int> shelfBox;
    bool cashierLicense = false;
    // "cash" or "card": the player serves at counter 0 until a customer pays so, whose screen stays open.
    std::string checkoutScreen;

    // Throws std::invalid_argument with a message fit to show the user.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
