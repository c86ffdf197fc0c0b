#include "engine/platform/CrashTerminateHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/platform/OutsideServices.h"
#include "engine/serial/Json.h"
#include "support/TempDirectory.h"

namespace {

std::vector<engine::Json> CrashLines(const testing_support::TempDirectory& folder) {
    std::vector<engine::Json> lines;
    std::ifstream in(folder / engine::OutsideServices::kCrashFile);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(engine::Json::parse(line));
    }
    return lines;
}

// The run dies in a child process; its services write the crash file the parent then reads.
void DieOnAWorkerThread(const testing_support::TempDirectory& folder, bool fatal) {
    engine::OutsideServices services(folder.Path());
    services.Crashes().SetReportUncaughtExceptionsAsFatal(fatal);
    engine::CurrentInstance<engine::OutsideServices>::Publish(&services);
    engine::CrashTerminateHandler::Install();
    std::thread([] { throw std::runtime_error("the save file vanished"); }).join();
}

// The crash file after a run, with fatal reports on or off, died that way. The child is a fork, so
// it writes into the folder this process reads.
std::vector<engine::Json> LinesAfterDying(bool fatal) {
    testing_support::TempDirectory folder;
    EXPECT_DEATH(DieOnAWorkerThread(folder, fatal), "the save file vanished");
    return CrashLines(folder);
}

TEST(CrashTerminateHandlerDeathTest, AnErrorThrownPastEveryCatchIsReportedBeforeTheRunAborts) {
    const auto lines = LinesAfterDying(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["fatal"], true);
    EXPECT_EQ(lines[0]["error"], "the save file vanished");
    // Before the services turned fatal reports on, the report is kept, as not fatal.
    const auto early = LinesAfterDying(false);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0]["fatal"], false);
}

}  // namespace
