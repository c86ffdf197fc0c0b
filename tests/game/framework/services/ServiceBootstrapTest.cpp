#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameTestWorld.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/framework/serialization/Element.h"
#include "game/framework/services/Container.h"
#include "game/framework/services/GlobalServices.h"
#include "game/framework/services/SceneServices.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceBootstrapError.h"
#include "game/framework/services/TestServices.h"
#include "game/utility/startup/RegisterGameUtilityServiceTypes.h"
#include "support/TempDirectory.h"

namespace {

using namespace test_services;
using Vantor::Dravo::Runtime::Container;
using Vantor::Dravo::Runtime::GlobalServices;
using Vantor::Dravo::Runtime::SceneServices;
using Vantor::Dravo::Runtime::ServiceBootstrapError;

constexpr const char* kPlatformKey = "Assets/Plugins/Redave/AndroidGlobalServices.asset";
constexpr const char* kNeutralKey = "Assets/Plugins/Redave/GlobalServices.asset";

// A stored list whose holders carry the given plain objects.
std::string ServiceList(const std::vector<std::string>& services) {
    std::string text = R"({"m_implementation": [)";
    for (std::size_t i = 0; i < services.size(); ++i) {
        text +=
            (i ? "," : "") + std::string(R"({"engineObject": null, "systemObject": )") + services[i] + "}";
    }
    return text + "]}";
}

class ServiceBootstrapTest : public testing_support::GameTestWorld {
protected:
    ServiceBootstrapTest() {
        RegisterTypes();
        journal.clear();
    }

    // Ships `text` under `key` in the catalogue's index.
    void Ship(const std::string& key, const std::string& text) {
        const std::string file = "list" + std::to_string(index_.size()) + ".json";
        std::ofstream(assets_ / file) << text;
        index_ += (index_.empty() ? "" : ",") + ("\"" + key + "\": \"" + file + "\"");
        std::ofstream(assets_ / "catalog.json") << "{" << index_ << "}";
        GetEngine().Assets().SetRoot(assets_.Path());
    }

    static engine::GameObject* Root() { return engine::GameObject::Find("[Global Services]"); }

    testing_support::TempDirectory assets_;
    std::string index_;
};

TEST_F(ServiceBootstrapTest, NeutralListRegistersEverythingThenInitialisesInListOrder) {
    Ship(kNeutralKey,
         ServiceList({R"({"$type": "Tests.Saves"})", R"({"$type": "Tests.Music", "TotalTrack": 5})",
                      R"({"$type": "Tests.Vibrate"})"}));

    Service::OnAfterAssembliesLoaded();

    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(&Root()->GetScene(), &GetEngine().Scenes().PersistentScene());
    ASSERT_NE(Service::Get<IMusic>(), nullptr);
    EXPECT_EQ(Container<IMusic>::Impl->TrackCount(), 5) << "settings come from the list";
    EXPECT_NE(Service::Get<Saves>(), nullptr);
    EXPECT_NE(Service::Get<Vibrate>(), nullptr) << "registered, with nothing to initialise";
    // Saves comes first in the list, yet the music service is already registered when it starts.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Saves.OnInitialize, music registered", "Music.OnInitialize"}));
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, kPlatformKey)) << "the platform miss is silent";
}

TEST_F(ServiceBootstrapTest, ContextObjectIsMadeUnderTheRootBeforeOnInitialize) {
    Ship(kNeutralKey, ServiceList({R"({"$type": "Tests.Music"})"}));
    Service::OnAfterAssembliesLoaded();

    auto* music = dynamic_cast<Music*>(Service::Get<IMusic>());
    ASSERT_NE(music, nullptr);
    engine::GameObject* context = music->initializedWith;
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Name(), "[Music]");
    EXPECT_EQ(context->GetTransform().Parent(), &Root()->GetTransform());
    EXPECT_EQ(Container<IMusic>::Context.Get().Get(), context);
    EXPECT_EQ(music->Context(), context);

    GetEngine().Scenes().RegisterScene("Next", [](engine::Scene&) {});
    GetEngine().Scenes().LoadScene("Next");
    EXPECT_EQ(Container<IMusic>::Context.Get().Get(), context) << "the context survives scene loads";
}

TEST_F(ServiceBootstrapTest, PlatformListWinsOverTheNeutralOne) {
    Ship(kNeutralKey, ServiceList({R"({"$type": "Tests.LoudSound"})"}));
    Ship(kPlatformKey, ServiceList({R"({"$type": "Tests.QuietSound"})"}));
    Service::OnAfterAssembliesLoaded();
    ASSERT_NE(Service::Get<ISound>(), nullptr);
    EXPECT_EQ(Service::Get<ISound>()->Label(), "quiet");
}

TEST_F(ServiceBootstrapTest, LaterOfTwoServicesBoundToOneTypeWins) {
    Ship(kNeutralKey, ServiceList({R"({"$type": "Tests.LoudSound"})", R"({"$type": "Tests.QuietSound"})"}));
    Service::OnAfterAssembliesLoaded();
    ASSERT_NE(Service::Get<ISound>(), nullptr);
    EXPECT_EQ(Service::Get<ISound>()->Label(), "quiet");
}

TEST_F(ServiceBootstrapTest, SceneServiceShadowsAGlobalOneAndLeavesTheSlotEmpty) {
    Ship(kNeutralKey, ServiceList({R"({"$type": "Tests.LoudSound"})"}));
    Service::OnAfterAssembliesLoaded();
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Store", [](engine::Scene&) {
        engine::GameObject::Create("Services")
            ->AddComponent<SceneServices>(
                std::vector<GlobalServices::Item>{std::make_shared<QuietSound>(), std::make_shared<Music>()});
    });
    scenes.RegisterScene("Home", [](engine::Scene&) {});

    scenes.LoadScene("Store");
    ASSERT_NE(Service::Get<ISound>(), nullptr);
    EXPECT_EQ(Service::Get<ISound>()->Label(), "quiet");
    engine::GameObject* context = Container<IMusic>::Context.Get().Get();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetTransform().Parent()->GetGameObject().Name(), "Services");

    scenes.LoadScene("Home");
    EXPECT_EQ(Service::Get<ISound>(), nullptr) << "the global service is not restored";
    EXPECT_EQ(Service::Get<IMusic>(), nullptr);
    EXPECT_EQ(Container<IMusic>::Context.Get().Get(), nullptr) << "the context ended with its scene";
}

TEST_F(ServiceBootstrapTest, WrittenListReadsBack) {
    GlobalServices list;
    auto music = std::make_shared<Music>();
    music->TotalTrack = 3;
    list.Add(music);
    list.Add(std::make_shared<Vibrate>());
    const std::string text = list.Write();
    EXPECT_EQ(
        text,
        R"({"m_implementation":[{"engineObject":null,"systemObject":{"$type":"Tests.Music","TotalTrack":3}},)"
        R"({"engineObject":null,"systemObject":{"$type":"Tests.Vibrate"}}]})");

    const auto read = GlobalServices::Read(text);
    ASSERT_EQ(read->Count(), 2u);
    auto* readMusic = dynamic_cast<Music*>((*read)[0].Get());
    ASSERT_NE(readMusic, nullptr);
    EXPECT_EQ(readMusic->TotalTrack, 3);
    EXPECT_NE(dynamic_cast<Vibrate*>((*read)[1].Get()), nullptr);
}

struct FatalCase {
    const char* name;
    std::vector<std::string> services;  // empty: no list is shipped at all
    std::vector<std::string> mentions;
};

class ServiceBootstrapFatalTest : public ServiceBootstrapTest,
                                  public ::testing::WithParamInterface<FatalCase> {};

TEST_P(ServiceBootstrapFatalTest, StopsWithAnErrorNamingTheCause) {
    const FatalCase& c = GetParam();
    if (!c.services.empty()) {
        Ship(kNeutralKey, ServiceList(c.services));
    }
    try {
        Service::OnAfterAssembliesLoaded();
        FAIL() << "the bootstrap went on";
    } catch (const ServiceBootstrapError& error) {
        for (const std::string& mention : c.mentions) {
            EXPECT_NE(std::string(error.what()).find(mention), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(journal.empty()) << "nothing behind the failure is initialised";
    EXPECT_EQ(Service::Get<Vibrate>(), nullptr) << "nothing behind a failed registration is registered";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceBootstrapFatalTest,
    ::testing::Values(FatalCase{"NoList", {}, {kPlatformKey, kNeutralKey}},
                      FatalCase{"UnknownServiceType",
                                {R"({"$type": "Tests.Saves"})", R"({"$type": "System.Diagnostics.Process"})"},
                                {kNeutralKey, "m_implementation[1]",
                                 "'System.Diagnostics.Process' is not a registered service type"}},
                      FatalCase{"EmptyHolder", {"null"}, {"entry 0", "holds no service"}},
                      FatalCase{"ThrowingOnInitialize",
                                {R"({"$type": "Tests.BrokenStart"})", R"({"$type": "Tests.Music"})"},
                                {"initializing test_services.BrokenStart failed: the save file is locked"}},
                      FatalCase{"RegisterOfTheWrongType",
                                {R"({"$type": "Tests.NotASound"})", R"({"$type": "Tests.Vibrate"})"},
                                {"registering test_services.NotASound failed", "test_services.ISound"}}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST_F(ServiceBootstrapTest, ShippedCatalogueBoots) {
    framework::RegisterFrameworkServiceTypes();
    RegisterGameUtilityServiceTypes();
    GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
    EXPECT_NO_THROW(Service::OnAfterAssembliesLoaded());
    EXPECT_NE(Root(), nullptr);
}

}  // namespace
