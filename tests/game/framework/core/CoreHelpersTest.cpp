#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/UrlLauncher.h"
#include "game/framework/core/AssetSingleton.h"
#include "game/framework/core/KeepAcrossScenes.h"
#include "game/framework/core/MonoMultiton.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/NumberFormatter.h"
#include "game/framework/core/ObjectNames.h"
#include "game/framework/core/OpenURL.h"
#include "game/framework/core/ResourceSingletonAllocation.h"
#include "game/framework/core/SmartNumberFormatter.h"
#include "game/framework/core/TypeCache.h"
#include "game/framework/core/pubsub/Dispatcher.h"
#include "support/TestWorld.h"

namespace {

namespace core = Vantor::Core::Runtime;

class CoreHelpersTest : public testing_support::TestWorld {};

class Panel : public core::MonoSingleton<Panel> {};

class Station : public core::MonoMultiton<Station, std::string> {};

Station* AddStation(engine::GameObject* object, const std::string& key) {
    engine::ActivationBatch batch;  // the key is set before the creation step runs
    auto* station = object->AddComponent<Station>();
    station->key = key;
    return station;
}

}  // namespace

TEST(NumberFormatterTest, FormatsAndParsesWholeNumbers) {
    const core::SmartNumberFormatter smart;
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const std::vector<Case> cases = {{999, "999"},         {1000, "1.0K"},    {1500, "1.5K"},
                                     {999999, "1,000.0K"}, {1000000, "1.0M"}, {2500000000, "2.5B"},
                                     {-5000, "-5,000"},    {0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(smart.Format(c.value), c.text) << c.value;
    }
    EXPECT_EQ(core::SmartNumberFormatter(engine::Culture("comma", ",", ".")).Format(1500), "1,5K");
    EXPECT_EQ(smart.Parse(" 1500 "), 1500);
    EXPECT_THROW(smart.Parse("1.5K"), std::invalid_argument);

    const core::NumberFormatter plain;
    EXPECT_EQ(plain.Format(0), "");
    EXPECT_EQ(plain.Format(1234), "1234");
    EXPECT_EQ(plain.Format(-42), "-42");
    EXPECT_EQ(plain.Parse("-42"), -42);
    EXPECT_THROW(plain.Parse("12a"), std::invalid_argument);
    EXPECT_THROW(plain.Parse("1,234"), std::invalid_argument);
}

TEST_F(CoreHelpersTest, OnlyTheFirstKeepAcrossScenesObjectSurvives) {
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Boot", [](engine::Scene&) {
        engine::GameObject::Create("[Keeper]")->AddComponent<core::KeepAcrossScenes>();
    });
    scenes.RegisterScene("Store", [](engine::Scene&) {
        engine::GameObject::Create("Another keeper")->AddComponent<core::KeepAcrossScenes>();
    });
    ASSERT_TRUE(scenes.LoadScene("Boot"));
    const engine::Ref<engine::GameObject> keeper(engine::GameObject::Find("[Keeper]"));
    ASSERT_TRUE(keeper);

    ASSERT_TRUE(scenes.LoadScene("Store"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(&keeper->GetScene(), &scenes.PersistentScene());
    EXPECT_EQ(engine::GameObject::Find("Another keeper"), nullptr);

    // Destroyed at once, inside the add, not at the end of the frame.
    auto* late = engine::GameObject::Create("Late keeper");
    const engine::Ref<engine::GameObject> lateRef(late);
    EXPECT_EQ(late->AddComponent<core::KeepAcrossScenes>(), nullptr);
    EXPECT_FALSE(lateRef);

    // Once the first is gone, the next carrier takes its place.
    engine::Object::DestroyImmediate(keeper.Get());
    auto* next = engine::GameObject::Create("Next keeper");
    ASSERT_NE(next->AddComponent<core::KeepAcrossScenes>(), nullptr);
    EXPECT_EQ(&next->GetScene(), &scenes.PersistentScene());
}

TEST_F(CoreHelpersTest, MonoSingletonIsEmptiedByAnyInstancesDestruction) {
    auto* a = engine::GameObject::Create("A")->AddComponent<Panel>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), b);
    engine::Object::DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(Panel::Instance(), nullptr);
}

TEST_F(CoreHelpersTest, MonoMultitonRefusesATakenKeyAndFailsOnAMissingOne) {
    auto* first = AddStation(engine::GameObject::Create("First"), "till");
    auto* second = AddStation(engine::GameObject::Create("Second"), "till");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error,
                                "An item with the same key has already been added. Key: till"));
    EXPECT_EQ(Station::Get("till"), first);

    Station* found = second;
    EXPECT_FALSE(Station::TryGet("door", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_THROW(Station::Get("door"), std::out_of_range);

    // Destruction takes out whatever the key holds, even another component's entry.
    engine::Object::DestroyImmediate(&second->GetGameObject());
    EXPECT_FALSE(Station::TryGet("till", found));
    engine::Object::DestroyImmediate(&first->GetGameObject());
}

namespace {

class DailyModule : public core::AssetSingleton<DailyModule> {
public:
    static constexpr core::ResourceSingletonAllocation kSingletonAllocation{"DailyLoginModule"};
    int days = 7;
};

}  // namespace

TEST_F(CoreHelpersTest, AssetSingletonLoadsThroughItsAllocationAndRetriesWhileMissing) {
    EXPECT_EQ(DailyModule::Instance(), nullptr);
    EXPECT_EQ(DailyModule::Instance(), nullptr);

    auto module = std::make_shared<DailyModule>();
    GetEngine().Assets().RegisterAsset<DailyModule>("DailyLoginModule", module);
    EXPECT_EQ(DailyModule::Instance(), module.get());
    GetEngine().Assets().RegisterAsset<DailyModule>("DailyLoginModule", nullptr);
    EXPECT_EQ(DailyModule::Instance(), module.get());
}

TEST_F(CoreHelpersTest, OpenUrlHandsOnlyWebAddressesOn) {
    std::vector<std::string> opened;
    const auto previous =
        engine::UrlLauncher::SetHandler([&](const std::string& url) { opened.push_back(url); });
    auto* link = engine::GameObject::Create("Help")->AddComponent<core::OpenURL>();
    link->OnPointerClick();
    link->url = "https://example.com/a?b=c&d";
    link->OnPointerClick();
    link->url = "--help";
    link->OnPointerClick();
    link->url = "https://example.com/x; rm -rf ~";
    link->OnPointerClick();
    engine::UrlLauncher::SetHandler(previous);

    EXPECT_EQ(opened, (std::vector<std::string>{core::OpenURL::kDefaultUrl, "https://example.com/a?b=c&d"}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Refused to open '--help'"));
}

TEST(ObjectNamesTest, PrettyNamesOfFields) {
    struct Case {
        const char* field;
        const char* pretty;
    };
    const std::vector<Case> cases = {
        {"m_maxItemCount", "Max Item Count"},
        {"<Price>k__BackingField", "Price"},
        {"HTMLParser", "Html Parser"},
        {"slot_2", "Slot 2"},
        {"m_nextProfileIndex", "Next Profile Index"},
        {"__hidden__value", " Hidden Value"},
        {"level2Boss", "Level 2boss"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::ObjectNames::Pretty(c.field), c.pretty) << c.field;
    }
}

namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct IHolder {
    virtual ~IHolder() = default;
};
struct IntHolder : IHolder {};  // stands for IHolder<int>
struct Circle : IShape {};
struct Polygon : IShape {};
struct Square : Polygon {};
struct IntBox : IntHolder {};  // stands for Box<int>, a closed form of the generic Box

}  // namespace

TEST(TypeCacheTest, CandidatesAreTheConcreteTypesAFieldAccepts) {
    using core::TypeCache;
    TypeCache::RegisterInterface<IShape>();
    TypeCache::RegisterClass<Circle, IShape>();
    TypeCache::RegisterClass<Polygon, IShape>(true);
    TypeCache::RegisterClass<Square, Polygon, IShape>();
    TypeCache::RegisterGenericDefinition("IHolder", 1, true);
    TypeCache::RegisterClosedForm<IntHolder, int>("IHolder", TypeCache::Bases<>{}, true);
    TypeCache::RegisterGenericDefinition("Box", 1);
    TypeCache::RegisterClosedForm<IntBox, int>("Box", TypeCache::Bases<IntHolder>{});

    const auto names = [](const std::vector<const TypeCache::TypeInfo*>& types) {
        std::vector<std::string> result;
        for (const auto* type : types) {
            result.push_back(type ? type->name : "(none)");
        }
        return result;
    };
    const std::string shape = engine::FullTypeName<IShape>();
    EXPECT_EQ(
        names(TypeCache::SubClassTypes(shape)),
        (std::vector<std::string>{"(none)", engine::FullTypeName<Circle>(), engine::FullTypeName<Square>()}));
    // A class field takes strict subclasses only.
    EXPECT_EQ(names(TypeCache::SubClassTypes(engine::FullTypeName<Polygon>())),
              (std::vector<std::string>{"(none)", engine::FullTypeName<Square>()}));
    // The generic definition is closed over the field's own arguments.
    EXPECT_EQ(names(TypeCache::SubClassTypes(engine::FullTypeName<IntHolder>())),
              (std::vector<std::string>{"(none)", engine::FullTypeName<IntBox>()}));

    EXPECT_EQ(TypeCache::Permutations({"a", "b", "c"}, 2),
              (std::vector<std::vector<std::string>>{
                  {"a", "b"}, {"a", "c"}, {"b", "a"}, {"b", "c"}, {"c", "a"}, {"c", "b"}}));
    EXPECT_TRUE(TypeCache::Permutations({"a", "a"}, 2).empty());
}

namespace {

std::vector<std::string> heard;

struct Listener {
    std::string name;
    void Hear() { heard.push_back(name); }
    void HearNumber(int number) { heard.push_back(name + std::to_string(number)); }
};

// The chains live for the whole run, so each test uses names of its own.
class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() { heard.clear(); }
    Listener a{"a"};
    Listener b{"b"};
};

}  // namespace

using Simple::PubSub::Action;
using Simple::PubSub::Dispatcher;

TEST_F(DispatcherTest, ChainsCallInOrderAndRemoveTheLastOccurrence) {
    Dispatcher<>::Add("chain", Action<>(&a, &Listener::Hear));
    Dispatcher<>::Add("chain", Action<>(&b, &Listener::Hear));
    Dispatcher<>::Add("chain", Action<>(&a, &Listener::Hear));
    Dispatcher<>::Dispatch("chain");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

    heard.clear();
    Dispatcher<>::Remove("chain", Action<>(&a, &Listener::Hear));
    Dispatcher<>::Dispatch("chain");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));

    // Emptied chains stay; unknown names and none actions are no-ops.
    Dispatcher<>::Remove("chain", Action<>(&a, &Listener::Hear));
    Dispatcher<>::Remove("chain", Action<>(&b, &Listener::Hear));
    Dispatcher<>::Remove("never added", Action<>(&a, &Listener::Hear));
    Dispatcher<>::Add("chain", Action<>(), true);
    heard.clear();
    Dispatcher<>::Dispatch("chain");
    EXPECT_TRUE(heard.empty());

    Dispatcher<>::Add("at once", Action<>(&b, &Listener::Hear), true);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(DispatcherTest, OneArgumentChainsAndChangesDuringADispatch) {
    Dispatcher<int>::Add("numbers", Action<int>(&a, &Listener::HearNumber), 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5"}));

    // b is taken out by a callback that runs before it: this dispatch still reaches it.
    const int token = 0;
    Dispatcher<int>::Add("numbers", Action<int>::Of(&token, [&](int) {
                             Dispatcher<int>::Remove("numbers", Action<int>(&b, &Listener::HearNumber));
                         }));
    Dispatcher<int>::Add("numbers", Action<int>(&b, &Listener::HearNumber));
    heard.clear();
    Dispatcher<int>::Dispatch("numbers", 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7"}));
    heard.clear();
    Dispatcher<int>::Dispatch("numbers", 8);
    EXPECT_EQ(heard, (std::vector<std::string>{"a8"}));
}
