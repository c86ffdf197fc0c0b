#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

struct ServiceList {
    std::vector<std::string> names;
};

struct Settings {
    int volume = 0;
};

class AssetCatalogTest : public testing_support::TestWorld {
protected:
    AssetCatalogTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ =
            fs::temp_directory_path() / ("asset-catalog-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(base_);
        root_ = base_ / "root";
        fs::create_directories(root_);
        Catalog().RegisterLoader<ServiceList>([this](const std::string& text, const std::string&) {
            ++parses_;
            auto list = std::make_shared<ServiceList>();
            list->names = nlohmann::json::parse(text).at("services").get<std::vector<std::string>>();
            return list;
        });
    }
    ~AssetCatalogTest() override { fs::remove_all(base_); }

    engine::AssetCatalog& Catalog() { return GetEngine().Assets(); }

    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    fs::path base_;
    fs::path root_;
    int parses_ = 0;
};

const std::string kServices = R"({"services": ["Ads", "Analytics"]})";

TEST_F(AssetCatalogTest, IndexAndRegistrationMapKeysToFilesUnderTheRoot) {
    Write(root_ / "catalog.json",
          R"({"GlobalServices": "GlobalServices.json", "Items": "tables/items.json"})");
    Write(root_ / "GlobalServices.json", kServices);
    Write(root_ / "tables/items.json", "items");
    Write(root_ / "extra/ad_units.txt", "units");
    Catalog().SetRoot(root_);
    EXPECT_TRUE(Catalog().RegisterFile("AdUnits", "extra/ad_units.txt"));

    EXPECT_EQ(Catalog().LoadText("Items"), "items");
    EXPECT_EQ(Catalog().LoadText("AdUnits"), "units");
    auto services = Catalog().Load<ServiceList>("GlobalServices");
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->names, (std::vector<std::string>{"Ads", "Analytics"}));
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(AssetCatalogTest, TypedLoadsAreCachedUntilReleased) {
    Write(root_ / "GlobalServices.json", kServices);
    Catalog().SetRoot(root_);
    Catalog().RegisterFile("GlobalServices", "GlobalServices.json");

    auto first = Catalog().Load<ServiceList>("GlobalServices");
    EXPECT_EQ(Catalog().Load<ServiceList>("GlobalServices"), first);
    EXPECT_EQ(parses_, 1);

    Write(root_ / "GlobalServices.json", R"({"services": ["Crash"]})");
    Catalog().Release("GlobalServices");
    auto reloaded = Catalog().Load<ServiceList>("GlobalServices");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(reloaded->names, std::vector<std::string>{"Crash"});
    EXPECT_EQ(first->names.size(), 2u);  // a holder keeps what it was given
    EXPECT_EQ(parses_, 2);
}

TEST_F(AssetCatalogTest, RegisteredAssetsAnswerByKeyAndStayAfterRelease) {
    auto settings = std::make_shared<Settings>(Settings{7});
    Catalog().RegisterAsset("Settings", settings);
    Catalog().Release("Settings");
    EXPECT_EQ(Catalog().Load<Settings>("Settings"), settings);

    EXPECT_EQ(Catalog().Load<ServiceList>("Settings"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Settings"));
}

TEST_F(AssetCatalogTest, FailedLoadsReturnNothingAndSayWhichKey) {
    Write(root_ / "broken.json", "{ not json");
    Write(root_ / "plain.txt", "text");
    Catalog().SetRoot(root_);
    Catalog().RegisterFile("Missing", "missing.json");
    Catalog().RegisterFile("Broken", "broken.json");
    Catalog().RegisterFile("Plain", "plain.txt");
    fs::create_directories(root_ / "tables");
    Catalog().RegisterFile("Directory", "tables");

    for (const std::string key : {"Unknown", "Missing", "Broken", "Directory"}) {
        SCOPED_TRACE(key);
        Logs().Clear();
        EXPECT_EQ(Catalog().Load<ServiceList>(key), nullptr);
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: " + key));
    }
    // No loader for the type: the file is there, but nothing can read it.
    Logs().Clear();
    EXPECT_EQ(Catalog().Load<Settings>("Plain"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Plain"));

    Logs().Clear();
    EXPECT_EQ(Catalog().LoadText("Unknown"), std::nullopt);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Unknown"));
    // A failure is not cached: the fixed file loads.
    Write(root_ / "broken.json", kServices);
    EXPECT_NE(Catalog().Load<ServiceList>("Broken"), nullptr);
}

TEST_F(AssetCatalogTest, PathsLeavingTheRootAreRefused) {
    Write(base_ / "secret.json", kServices);
    Write(base_ / "outside/inner.json", kServices);
    Write(root_ / "inside.json", kServices);
    fs::create_symlink(base_ / "secret.json", root_ / "link.json");
    fs::create_directory_symlink(base_ / "outside", root_ / "linkdir");
    fs::create_symlink(root_ / "inside.json", root_ / "alias.json");
    Catalog().SetRoot(root_);

    for (const std::string& path : {(base_ / "secret.json").string(), std::string("../secret.json"),
                                    std::string("data/../../secret.json"), std::string("link.json"),
                                    std::string("linkdir/inner.json"), std::string("")}) {
        SCOPED_TRACE(path);
        Logs().Clear();
        EXPECT_FALSE(Catalog().RegisterFile("Escape", path));
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused"));
        EXPECT_EQ(Catalog().Load<ServiceList>("Escape"), nullptr);
    }
    // A link that stays inside is just another name for the file.
    EXPECT_TRUE(Catalog().RegisterFile("Alias", "alias.json"));
    EXPECT_NE(Catalog().Load<ServiceList>("Alias"), nullptr);
}

TEST_F(AssetCatalogTest, IndexEntriesAreCheckedAndALinkRetargetedLaterIsRefusedAtRead) {
    Write(base_ / "secret.json", kServices);
    Write(root_ / "inside.json", kServices);
    Write(root_ / "catalog.json", R"({"Up": "../secret.json", "Number": 3, "Moving": "moving.json"})");
    fs::create_symlink(root_ / "inside.json", root_ / "moving.json");
    Catalog().SetRoot(root_);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'../secret.json' of key 'Up' refused"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'Number' is not a path"));
    EXPECT_EQ(Catalog().LoadText("Up"), std::nullopt);
    EXPECT_EQ(Catalog().LoadText("Moving"), kServices);

    fs::remove(root_ / "moving.json");
    fs::create_symlink(base_ / "secret.json", root_ / "moving.json");
    Logs().Clear();
    EXPECT_EQ(Catalog().LoadText("Moving"), std::nullopt);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "leads outside the asset root"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Moving"));
}

TEST_F(AssetCatalogTest, AsyncLoadsCompleteAtTheEndOfALaterFrame) {
    Write(root_ / "GlobalServices.json", kServices);
    Catalog().SetRoot(root_);
    Catalog().RegisterFile("GlobalServices", "GlobalServices.json");

    // Requested inside frame 1's Update; seen by Update of frame 2 still pending, done after it.
    class Requester : public engine::Component {
    public:
        void Update() override {
            if (!request) {
                request = engine::Engine::Current().Assets().LoadAsync<ServiceList>("GlobalServices");
                request->OnCompleted([this](auto& done) { completions.push_back(done.Succeeded()); });
            } else {
                doneSeenInUpdate.push_back(request->IsDone());
            }
        }
        std::shared_ptr<engine::LoadRequest<ServiceList>> request;
        std::vector<bool> completions;
        std::vector<bool> doneSeenInUpdate;
    };
    auto* requester = engine::GameObject::Create("requester")->AddComponent<Requester>();
    Step();
    ASSERT_NE(requester->request, nullptr);
    EXPECT_FALSE(requester->request->IsDone());
    Step();
    EXPECT_EQ(requester->doneSeenInUpdate, std::vector<bool>{false});
    EXPECT_TRUE(requester->request->IsDone());
    EXPECT_EQ(requester->completions, std::vector<bool>{true});
    ASSERT_NE(requester->request->Result(), nullptr);
    EXPECT_EQ(requester->request->Result()->names.size(), 2u);
    // Already done: a late listener hears at once.
    int late = 0;
    requester->request->OnCompleted([&](auto&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(AssetCatalogTest, AsyncFailureAndFrameCountAreReported) {
    Catalog().SetAsyncFrames(3);
    auto request = Catalog().LoadAsync<ServiceList>("Nowhere");
    Step(2);
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(Logs().Contains("Nowhere"));
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Result(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Nowhere"));
}

TEST_F(AssetCatalogTest, PrefabsLoadByKeyAsOneHandleUntilReleasedOrReplaced) {
    Catalog().RegisterPrefab(
        "Box", [](engine::Transform* parent) { return engine::GameObject::Create("Box", parent); });
    auto first = Catalog().Load<engine::Prefab>("Box");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "Box");
    EXPECT_EQ(Catalog().Load<engine::Prefab>("Box"), first);

    auto request = Catalog().LoadAsync<engine::Prefab>("Box");
    Step(2);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Result(), first);

    Catalog().Release("Box");
    auto again = Catalog().Load<engine::Prefab>("Box");
    EXPECT_NE(again, first);
    EXPECT_EQ(*again, *first);  // the same registration
    Catalog().RegisterPrefab(
        "Box", [](engine::Transform* parent) { return engine::GameObject::Create("Crate", parent); });
    EXPECT_FALSE(*Catalog().Load<engine::Prefab>("Box") == *again);

    EXPECT_EQ(Catalog().Load<engine::Prefab>("Nothing"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Nothing"));
}

}  // namespace
