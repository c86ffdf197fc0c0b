#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameTestWorld.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/errors/NotImplementedError.h"
#include "game/framework/services/ClassAttribute.h"
#include "game/framework/services/Container.h"
#include "game/framework/services/CreateFromCatalog.h"
#include "game/framework/services/Platform.h"
#include "game/framework/services/ReferenceUtility.h"
#include "game/framework/services/SceneServices.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ServiceComparer.h"
#include "game/framework/services/TestServices.h"
#include "game/framework/statics/StaticSlots.h"

namespace {

using namespace test_services;
using Vantor::Dravo::Runtime::Container;
using Vantor::Dravo::Runtime::Platform;
using Vantor::Dravo::Runtime::SceneServices;

class ServiceTest : public testing_support::GameTestWorld {
protected:
    ServiceTest() { journal.clear(); }
};

TEST_F(ServiceTest, LastRegistrationWinsAndUnRegisterClearsOnlyItsOwnSlot) {
    LoudSound loud;
    QuietSound quiet;
    EXPECT_EQ(Service::Get<ISound>(), nullptr);
    loud.Register();
    quiet.Register();
    EXPECT_EQ(Service::Get<ISound>(), &quiet);
    loud.UnRegister();
    EXPECT_EQ(Service::Get<ISound>(), &quiet) << "the slot holds another service";
    quiet.UnRegister();
    EXPECT_EQ(Container<ISound>::Impl.Get(), nullptr);
}

TEST_F(ServiceTest, ServiceThatIsNotItsSlotTypeFailsToRegister) {
    NotASound impostor;
    EXPECT_THROW(impostor.Register(), framework::InvalidConversionError);
    EXPECT_EQ(Service::Get<ISound>(), nullptr);
}

TEST_F(ServiceTest, FreedServiceDoesNotLeaveItsSlotDangling) {
    auto quiet = std::make_unique<QuietSound>();
    quiet->Register();
    quiet.reset();
    EXPECT_EQ(Service::Get<ISound>(), nullptr);
}

TEST_F(ServiceTest, ResetEmptiesEverySlot) {
    auto vibrate = std::make_shared<Vibrate>();
    vibrate->Register();
    engine::GameObject* context = engine::GameObject::Create("[Music]");
    Container<IMusic>::Context = engine::Ref<engine::GameObject>(context);

    framework::StaticSlots::ResetAll();

    EXPECT_EQ(Service::Get<Vibrate>(), nullptr);
    EXPECT_EQ(Container<IMusic>::Context.Get().Get(), nullptr);
}

TEST_F(ServiceTest, ContextWithoutIInitializeOfTIsNotImplemented) {
    class Careless : public IService<Careless>, public IInitialize<> {
    public:
        bool NeedContext() const override { return true; }
        void OnInitialize() override { journal.push_back("started"); }
    };
    Careless careless;
    EXPECT_THROW(Service::Initialize(careless, nullptr), framework::NotImplementedError);
    EXPECT_TRUE(journal.empty());
}

// Reads the sound slot in its own creation step.
class SoundUser : public engine::Component {
public:
    void Awake() override { heard = Service::Get<ISound>() ? Service::Get<ISound>()->Label() : "nothing"; }
    std::string heard;
};

TEST_F(ServiceTest, SceneServicesStartBeforeTheSceneComponentsThatUseThem) {
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Store", [](engine::Scene&) {
        engine::GameObject::Create("Shelf")->AddComponent<SoundUser>();
        engine::GameObject::Create("Services")
            ->AddComponent<SceneServices>(
                std::vector<Sarnel::Serialization::Element<Vantor::Dravo::Runtime::IService<>>>{
                    std::make_shared<QuietSound>(), std::make_shared<Vibrate>()});
    });
    scenes.LoadScene("Store");
    EXPECT_EQ(engine::GameObject::Find("Shelf")->GetComponent<SoundUser>()->heard, "quiet");
    EXPECT_NE(Service::Get<Vibrate>(), nullptr);
}

TEST_F(ServiceTest, SceneServiceEndingAfterAnotherRegistrationLeavesTheOtherInPlace) {
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Store", [](engine::Scene&) {
        engine::GameObject::Create("Services")
            ->AddComponent<SceneServices>(
                std::vector<Sarnel::Serialization::Element<Vantor::Dravo::Runtime::IService<>>>{
                    std::make_shared<QuietSound>()});
    });
    scenes.RegisterScene("Home", [](engine::Scene&) {});
    scenes.LoadScene("Store");
    LoudSound loud;
    loud.Register();
    scenes.LoadScene("Home");
    EXPECT_EQ(Service::Get<ISound>(), &loud);
}

TEST_F(ServiceTest, SceneServicesGiveUpTheirSlotsWhenTheSceneEndsEvenWhileTheServicesLiveOn) {
    auto quiet = std::make_shared<QuietSound>();
    auto vibrate = std::make_shared<Vibrate>();
    auto& scenes = GetEngine().Scenes();
    scenes.RegisterScene("Store", [&](engine::Scene&) {
        engine::GameObject::Create("Services")
            ->AddComponent<SceneServices>(
                std::vector<Sarnel::Serialization::Element<Vantor::Dravo::Runtime::IService<>>>{quiet,
                                                                                                vibrate});
    });
    scenes.RegisterScene("Home", [](engine::Scene&) {});
    scenes.LoadScene("Store");
    ASSERT_EQ(Service::Get<ISound>(), quiet.get());
    scenes.LoadScene("Home");
    EXPECT_EQ(Service::Get<ISound>(), nullptr);
    EXPECT_EQ(Service::Get<Vibrate>(), nullptr);
    // Registered again, each takes its slot as before.
    quiet->Register();
    EXPECT_EQ(Service::Get<ISound>(), quiet.get());
}

TEST(PlatformTest, ReplacesEveryPlaceholder) {
    EXPECT_EQ(Platform::OnCurrentPlatform("Assets/%{platform}GlobalServices.asset"),
              "Assets/AndroidGlobalServices.asset");
    EXPECT_EQ(Platform::OnPlatform("%{platform}/a/%{platform}", "IOS"), "IOS/a/IOS");
    EXPECT_EQ(Platform::OnPlatform("a/%{platform}b", Platform::Other), "a/b");
    EXPECT_EQ(Platform::OnPlatform("%{plat}", "IOS"), "%{plat}");
}

TEST(ServiceComparerTest, ComparesByClass) {
    const Vantor::Dravo::Runtime::ServiceComparer comparer;
    LoudSound a;
    LoudSound b;
    QuietSound c;
    EXPECT_TRUE(comparer.Equals(&a, &a));
    EXPECT_TRUE(comparer.Equals(&a, &b)) << "same class";
    EXPECT_FALSE(comparer.Equals(&a, &c));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    EXPECT_FALSE(comparer.Equals(nullptr, &a));
    EXPECT_EQ(comparer.GetHashCode(&a), comparer.GetHashCode(&b));
}

}  // namespace

namespace references {
struct Shelf {};
struct ShelfView {};
struct Counter {};
struct OtherShelfView {};
}  // namespace references

template <>
struct Vantor::Dravo::Runtime::ClassAttribute<Grindle::Runtime::ReferenceByAttribute, references::ShelfView> {
    static inline const Grindle::Runtime::ReferenceByAttribute value{typeid(references::Shelf)};
};
template <>
struct Vantor::Dravo::Runtime::ClassAttribute<Grindle::Runtime::ReferenceAttribute, references::Counter> {
    static inline const Grindle::Runtime::ReferenceAttribute value{typeid(references::ShelfView)};
};
template <>
struct Vantor::Dravo::Runtime::ClassAttribute<Grindle::Runtime::ReferenceByAttribute,
                                              references::OtherShelfView> {
    static inline const Grindle::Runtime::ReferenceByAttribute value{typeid(references::Shelf)};
};

namespace {

using Grindle::Runtime::ReferenceUtility;

TEST(ReferenceUtilityTest, MapsAttributesBothWaysAndRefusesASecondEntry) {
    ReferenceUtility::OnAssembliesLoaded<references::ShelfView, references::Counter>();
    EXPECT_EQ(ReferenceUtility::Reference(typeid(references::Shelf)),
              std::type_index(typeid(references::ShelfView)));
    EXPECT_EQ(ReferenceUtility::Reference(references::Counter{}),
              std::type_index(typeid(references::ShelfView)));
    std::optional<std::type_index> reference;
    EXPECT_FALSE(ReferenceUtility::TryGetReference(typeid(references::ShelfView), reference));

    EXPECT_THROW((ReferenceUtility::OnAssembliesLoaded<references::ShelfView, references::OtherShelfView>()),
                 std::logic_error);
    ReferenceUtility::OnAssembliesLoaded();
    EXPECT_TRUE(ReferenceUtility::Map.empty());
}

class Crate : public engine::Component {};

TEST_F(ServiceTest, CreatorFromCatalogueInstantiatesUnderItsParent) {
    GetEngine().Assets().RegisterPrefab("Crate", [](engine::Transform* parent) {
        auto* crate = engine::GameObject::Create("Crate", parent);
        crate->AddComponent<Crate>();
        return crate;
    });
    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    Vantor::Dravo::Runtime::CreateFromCatalog<Crate> creator("Crate", &shelf->GetTransform());
    Crate* first = creator.Create();
    Crate* second = creator.Create();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Parent(), &shelf->GetTransform());
}

}  // namespace
