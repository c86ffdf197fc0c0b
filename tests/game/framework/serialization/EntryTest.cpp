#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/serial/Json.h"
#include "game/GameTestWorld.h"
#include "game/framework/serialization/Entry.h"
#include "game/framework/serialization/EntryCodec.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/serialization/SerializedKeyValue.h"
#include "game/framework/serialization/TypeCacheUtility.h"

namespace entry_test {

using Sarnel::Serialization::Element;
using Sarnel::Serialization::Entry;
using Sarnel::Serialization::EntryTypes;
using Sarnel::Serialization::SerializedKeyValue;

class IPartition {
public:
    virtual ~IPartition() = default;
    virtual int Slots() const = 0;
};

// A plain partition, edited in place.
class FlatPartition : public IPartition {
public:
    int slots = 4;
    std::string label = "flat";
    int Slots() const override { return slots; }
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"slots", &FlatPartition::slots},
                                                    engine::JsonMember{"label", &FlatPartition::label}};
};

class HookPartition : public IPartition {
public:
    int hooks = 2;
    int Slots() const override { return hooks; }
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"hooks", &HookPartition::hooks}};
};

// A partition that is a component of the scene.
class PartitionComponent : public engine::Component, public IPartition {
public:
    int Slots() const override { return 8; }
};

using Holder = std::unique_ptr<Entry<IPartition>>;
using Item = Element<IPartition>;

class EntryTest : public testing_support::GameTestWorld {
protected:
    EntryTest() {
        EntryTypes<IPartition>::Register<FlatPartition>("Store.FlatPartition");
        EntryTypes<IPartition>::Register<HookPartition>("Store.HookPartition");
    }

    static std::shared_ptr<FlatPartition> Flat(int slots) {
        auto partition = std::make_shared<FlatPartition>();
        partition->slots = slots;
        return partition;
    }
};

struct Shelf {
    std::vector<Holder> m_Partition;
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"m_Partition", &Shelf::m_Partition}};
};

TEST_F(EntryTest, ValueKeepsOneKindOfElementAtATime) {
    auto* component = engine::GameObject::Create("Shelf")->AddComponent<PartitionComponent>();
    Entry<IPartition> entry;

    entry.SetValue(component);
    EXPECT_EQ(entry.engineObject.Get(), component);
    EXPECT_EQ(entry.systemObject, nullptr);

    const auto flat = Flat(3);
    entry.SetValue(flat);
    EXPECT_EQ(entry.systemObject, flat);
    EXPECT_FALSE(entry.engineObject);

    entry.SetValue(nullptr);
    EXPECT_EQ(entry.systemObject, nullptr);
    EXPECT_FALSE(entry.engineObject);
    EXPECT_FALSE(entry.Value());
}

TEST_F(EntryTest, ValuePrefersThePlainObjectAndForgetsADestroyedComponent) {
    auto* component = engine::GameObject::Create("Shelf")->AddComponent<PartitionComponent>();
    Entry<IPartition> entry;
    entry.engineObject = engine::Ref<IPartition>(component);
    entry.systemObject = Flat(3);
    EXPECT_EQ(entry.Value().Get(), entry.systemObject.get());

    entry.systemObject.reset();
    EXPECT_EQ(entry.Value().Get(), component);
    engine::Object::DestroyImmediate(&component->GetGameObject());
    EXPECT_FALSE(entry.Value()) << "a destroyed component reads as none";
}

TEST_F(EntryTest, ListFormsReuseTheListAndItsHolders) {
    // 2 live elements into 4 holders: the first 2 holders stay, with new values; the rest go.
    std::vector<Holder> stored(4);
    for (auto& holder : stored) {
        holder = std::make_unique<Entry<IPartition>>();
    }
    const Entry<IPartition>* first = stored[0].get();
    const Entry<IPartition>* second = stored[1].get();
    const std::vector<Item> live{Flat(1), Flat(2)};
    Entry<>::Serialize(stored, live);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].get(), first);
    EXPECT_EQ(stored[1].get(), second);
    EXPECT_EQ(stored[1]->Value().Get(), live[1].Get());

    // 3 holders, the middle one missing, into 5 live elements: 3 remain, each from its holder.
    stored.insert(stored.begin() + 1, nullptr);
    std::vector<Item> readBack{Flat(7), Flat(7), Flat(7), Flat(7), Flat(7)};
    Entry<>::Deserialize(stored, readBack);
    ASSERT_EQ(readBack.size(), 3u);
    EXPECT_EQ(readBack[0].Get(), live[0].Get());
    EXPECT_FALSE(readBack[1]) << "a missing holder gives no element, only there";
    EXPECT_EQ(readBack[2].Get(), live[1].Get());

    Entry<>::Serialize(stored, std::vector<Item>{});
    EXPECT_TRUE(stored.empty());
}

TEST_F(EntryTest, CopyFormAssignsElementByElement) {
    std::vector<int> stored{9, 9, 9};
    Entry<>::Serialize(stored, std::vector<int>{1, 2});
    EXPECT_EQ(stored, (std::vector<int>{1, 2}));
    std::vector<int> live;
    Entry<>::Deserialize(stored, live);
    EXPECT_EQ(live, (std::vector<int>{1, 2}));
}

TEST_F(EntryTest, DictionaryFormsKeepTheFirstOfARepeatedKey) {
    using Pair = SerializedKeyValue<std::string, Holder>;
    const auto low = Flat(1);
    const auto high = Flat(2);
    std::map<std::string, Item> live{{"low", low}, {"high", high}};
    std::vector<Pair> stored;
    Entry<>::Serialize(stored, live);
    ASSERT_EQ(stored.size(), 2u);
    const Entry<IPartition>* highHolder = stored[0].Value.get();
    live.erase("low");
    Entry<>::Serialize(stored, live);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Value.get(), highHolder) << "the pair of a kept key is reused";

    stored.push_back(Pair{"high", nullptr});
    std::map<std::string, Item> read{{"stale", low}};
    EXPECT_FALSE(Entry<>::Deserialize(stored, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at("high").Get(), high.get());

    // A held key that reads as none is left out.
    std::vector<SerializedKeyValue<Holder, int>> byPartition(2);
    Entry<>::Serialize(byPartition[0].Key, Item(high));
    byPartition[0].Value = 5;
    std::unordered_map<Item, int> counts;
    EXPECT_FALSE(Entry<>::Deserialize(byPartition, counts));
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.at(Item(high)), 5);
}

TEST_F(EntryTest, PlainObjectsRoundTripThroughJsonByTheirRegisteredNames) {
    Shelf shelf;
    auto flat = Flat(6);
    flat->label = "top";
    Entry<>::Serialize(shelf.m_Partition,
                       std::vector<Item>{flat, nullptr, std::make_shared<HookPartition>()});
    shelf.m_Partition.push_back(nullptr);
    const std::string text = engine::WriteJson(shelf);
    EXPECT_EQ(
        text,
        R"({"m_Partition":[{"engineObject":null,"systemObject":{"$type":"Store.FlatPartition","slots":6,)"
        R"("label":"top"}},{"engineObject":null,"systemObject":null},)"
        R"({"engineObject":null,"systemObject":{"$type":"Store.HookPartition","hooks":2}},null]})");

    Shelf read;
    engine::ReadInto(text, read);
    std::vector<Item> partitions;
    Entry<>::Deserialize(read.m_Partition, partitions);
    ASSERT_EQ(partitions.size(), 4u);
    auto* readFlat = dynamic_cast<FlatPartition*>(partitions[0].Get());
    ASSERT_NE(readFlat, nullptr);
    EXPECT_EQ(readFlat->slots, 6);
    EXPECT_EQ(readFlat->label, "top");
    EXPECT_FALSE(partitions[1]);
    EXPECT_NE(dynamic_cast<HookPartition*>(partitions[2].Get()), nullptr);
    EXPECT_FALSE(partitions[3]);
    EXPECT_EQ(engine::WriteJson(read), text);
}

TEST_F(EntryTest, UnknownClassReadsAsNone) {
    Shelf read;
    engine::ReadInto(R"({"m_Partition":[{"systemObject":{"$type":"Store.GlassPartition","slots":1}},)"
                     R"({"systemObject":{"$type":"Store.HookPartition","hooks":5}}]})",
                     read);
    std::vector<Item> partitions;
    Entry<>::Deserialize(read.m_Partition, partitions);
    ASSERT_EQ(partitions.size(), 2u);
    EXPECT_FALSE(partitions[0]);
    EXPECT_EQ(partitions[1]->Slots(), 5);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Store.GlassPartition"));
}

TEST_F(EntryTest, EngineObjectsAreStoredByScenePath) {
    engine::GameObject* store = engine::GameObject::Create("Store");
    engine::GameObject* rack = engine::GameObject::Create("Rack", &store->GetTransform());
    auto* component = rack->AddComponent<PartitionComponent>();
    Shelf shelf;
    Entry<>::Serialize(shelf.m_Partition, std::vector<Item>{component});
    const std::string text = engine::WriteJson(shelf);
    EXPECT_EQ(text, R"({"m_Partition":[{"engineObject":"Store/Rack","systemObject":null}]})");

    Shelf read;
    engine::ReadInto(text, read);
    std::vector<Item> partitions;
    Entry<>::Deserialize(read.m_Partition, partitions);
    ASSERT_EQ(partitions.size(), 1u);
    EXPECT_EQ(partitions[0].Get(), component);

    engine::Object::DestroyImmediate(rack);
    Shelf gone;
    engine::ReadInto(text, gone);
    Entry<>::Deserialize(gone.m_Partition, partitions);
    EXPECT_FALSE(partitions[0]);
}

TEST_F(EntryTest, TypePickerListsTheRegisteredClassesOnce) {
    using Sarnel::Serialization::TypeCacheUtility;
    const auto& children = TypeCacheUtility::Children<IPartition>();
    EXPECT_EQ(&TypeCacheUtility::Children<IPartition>(), &children);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(*children[0], typeid(FlatPartition));

    const auto plain = TypeCacheUtility::Parentage<IPartition>(nullptr);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0], nullptr);
    EXPECT_EQ(plain[1], children[0]);
    auto* component = engine::GameObject::Create("Shelf")->AddComponent<PartitionComponent>();
    const auto linked = TypeCacheUtility::Parentage<IPartition>(component);
    ASSERT_EQ(linked.size(), 4u);
    EXPECT_EQ(*linked[1], typeid(IPartition));
}

}  // namespace entry_test
