#include "engine/serial/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

using engine::JsonMember;

namespace {

enum class Tier { Small = 1, Large = 7 };

struct Wallet {
    int cash = 0;
    float rate = 1.0f;

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"Cash", &Wallet::cash}, JsonMember{"Rate", &Wallet::rate}};
    bool operator==(const Wallet&) const = default;
};

struct StoreRecord {
    std::string name = "My Store";
    int version = 3;
    Tier tier = Tier::Small;
    Wallet wallet;
    std::vector<int> shelves;
    std::vector<Wallet> history;
    std::string runtimeOnly = "not saved";

    static constexpr auto kJsonMembers = std::tuple{
        JsonMember{"Name", &StoreRecord::name},       JsonMember{"Version", &StoreRecord::version},
        JsonMember{"Tier", &StoreRecord::tier},       JsonMember{"Wallet", &StoreRecord::wallet},
        JsonMember{"Shelves", &StoreRecord::shelves}, JsonMember{"History", &StoreRecord::history}};
    bool operator==(const StoreRecord&) const = default;
};

StoreRecord EditedStore() {
    StoreRecord store;
    store.name = "Renamed";
    store.version = 9;
    store.tier = Tier::Large;
    store.wallet = {500, 2.5f};
    store.shelves = {1, 2, 3};
    store.history = {{1, 1.0f}, {2, 2.0f}};
    store.runtimeOnly = "kept in memory";
    return store;
}

}  // namespace

TEST(JsonReadIntoTest, KeepsAbsentMembersAndReplacesPresentOnes) {
    StoreRecord store = EditedStore();

    engine::ReadInto(R"({"Version":10,"Wallet":{"Cash":750},"Shelves":[4],"History":[{"Rate":0.5}]})", store);

    EXPECT_EQ(store.name, "Renamed");
    EXPECT_EQ(store.tier, Tier::Large);
    EXPECT_EQ(store.version, 10);
    EXPECT_EQ(store.wallet, (Wallet{750, 2.5f})) << "a nested record keeps what its text lacks";
    EXPECT_EQ(store.shelves, std::vector<int>{4}) << "a list is replaced whole";
    EXPECT_EQ(store.history, std::vector<Wallet>{(Wallet{0, 0.5f})}) << "list elements start from defaults";
    EXPECT_EQ(store.runtimeOnly, "kept in memory");
}

TEST(JsonReadIntoTest, NullKeepsTheExistingValue) {
    StoreRecord store = EditedStore();

    engine::ReadInto(
        R"({"Name":null,"Version":null,"Wallet":{"Cash":null,"Rate":4},"Shelves":null,"History":null})",
        store);

    StoreRecord expected = EditedStore();
    expected.wallet.rate = 4.0f;
    EXPECT_EQ(store, expected);

    engine::ReadInto("null", store);
    EXPECT_EQ(store, expected);
}

TEST(JsonReadIntoTest, WrittenTextReadsBackIntoAFreshRecord) {
    const StoreRecord store = EditedStore();
    const std::string text = engine::WriteJson(store);
    EXPECT_EQ(text,
              R"({"Name":"Renamed","Version":9,"Tier":7,"Wallet":{"Cash":500,"Rate":2.5},"Shelves":[1,2,3],)"
              R"("History":[{"Cash":1,"Rate":1.0},{"Cash":2,"Rate":2.0}]})");

    StoreRecord read;
    engine::ReadInto(text, read);
    read.runtimeOnly = store.runtimeOnly;
    EXPECT_EQ(read, store);
}

TEST(JsonReadIntoTest, UnreadableTextFailsAndLeavesTheTargetUnchanged) {
    struct Case {
        const char* text;
        const char* path;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"Name":"New","Version":"ten"})", "Version", "expected an integer, got string"},
        {R"({"Wallet":{"Cash":true}})", "Wallet.Cash", "expected an integer, got boolean"},
        {R"({"Name":"New","History":[{},{"Rate":"fast"}]})", "History[1].Rate",
         "expected a number, got string"},
        {R"({"Shelves":{"0":1}})", "Shelves", "expected an array, got object"},
        {R"({"Shelves":[1,2.5]})", "Shelves[1]", "expected an integer, got number"},
        {R"({"Version":5000000000})", "Version", "out of range"},
        {R"({"Version":-1,"Tier":-5000000000})", "Tier", "out of range"},
        {R"({"Wallet":{"Rate":1e300}})", "Wallet.Rate", "out of range"},
        {R"({"Name":"New",)", "", "not valid JSON"},
        {R"({"Wallet":{"Rate":1e400}})", "", "not valid JSON"},  // beyond any double
        {R"([1,2])", "", "expected an object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreRecord store = EditedStore();
        std::string error;

        EXPECT_FALSE(engine::TryReadInto(c.text, store, &error));
        EXPECT_EQ(store, EditedStore()) << "members before the failing one must not be applied";
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;

        try {
            engine::ReadInto(c.text, store);
            ADD_FAILURE() << "ReadInto accepted the text";
        } catch (const engine::JsonReadError& failure) {
            EXPECT_EQ(failure.Path(), c.path);
        }
        EXPECT_EQ(store, EditedStore());
    }
}

namespace {

struct SavedObject {
    std::string id;
    int version = 1;

    static constexpr auto kJsonMembers = std::tuple{JsonMember{"<JsonID>k__BackingField", &SavedObject::id},
                                                    JsonMember{"Version", &SavedObject::version}};
};

struct SavedShelf : SavedObject {
    int level = 0;
    std::vector<std::string> labels;

    static constexpr auto kJsonMembers = std::tuple_cat(
        SavedObject::kJsonMembers,
        std::tuple{JsonMember{"Level", &SavedShelf::level}, JsonMember{"Labels", &SavedShelf::labels}});
};

}  // namespace

TEST(JsonRecordTest, WritesDeclaredNamesInDeclarationOrderBaseFirst) {
    SavedShelf shelf;
    shelf.id = "shelf-1";
    shelf.version = 4;
    shelf.level = 2;
    shelf.labels = {"Milk", "Ünïcode"};

    const std::string text = engine::WriteJson(shelf);
    EXPECT_EQ(text,
              R"({"<JsonID>k__BackingField":"shelf-1","Version":4,"Level":2,"Labels":["Milk","Ünïcode"]})");

    SavedShelf read;
    read.version = 99;
    engine::ReadInto(R"({"Level":5,"<JsonID>k__BackingField":"shelf-2"})", read);
    EXPECT_EQ(read.id, "shelf-2");
    EXPECT_EQ(read.level, 5);
    EXPECT_EQ(read.version, 99);

    engine::ReadInto(text, read);
    EXPECT_EQ(read.id, "shelf-1");
    EXPECT_EQ(read.version, 4);
    EXPECT_EQ(read.labels, shelf.labels);
}

namespace {

struct Pose {
    glm::vec2 anchor{0.0f};
    glm::vec3 position{0.0f};
    glm::vec4 tint{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"Anchor", &Pose::anchor}, JsonMember{"Position", &Pose::position},
                   JsonMember{"Tint", &Pose::tint}, JsonMember{"Rotation", &Pose::rotation}};
};

}  // namespace

TEST(JsonGlmTest, VectorsAndQuaternionsUseNamedComponents) {
    Pose pose;
    pose.anchor = {0.5f, -1.0f};
    pose.position = {0.1f, 2.0f, -3.25f};
    pose.tint = {0.2f, 0.4f, 0.6f, 1.0f};
    pose.rotation = glm::quat(0.7f, 0.1f, 0.2f, 0.3f);  // w first in the constructor

    const std::string text = engine::WriteJson(pose);
    EXPECT_EQ(text,
              R"({"Anchor":{"x":0.5,"y":-1.0},"Position":{"x":0.1,"y":2.0,"z":-3.25},)"
              R"("Tint":{"x":0.2,"y":0.4,"z":0.6,"w":1.0},"Rotation":{"x":0.1,"y":0.2,"z":0.3,"w":0.7}})");

    Pose read;
    engine::ReadInto(text, read);
    EXPECT_EQ(read.anchor, pose.anchor);
    EXPECT_EQ(read.position, pose.position);
    EXPECT_EQ(read.tint, pose.tint);
    EXPECT_EQ(read.rotation, pose.rotation);
    EXPECT_EQ(read.rotation.w, 0.7f);
}

TEST(JsonGlmTest, EveryComponentIsRequired) {
    Pose pose;
    std::string error;
    EXPECT_FALSE(engine::TryReadInto(R"({"Anchor":{"x":3,"y":4},"Position":{"x":1,"y":2}})", pose, &error));
    EXPECT_EQ(error, "Position.z: missing");
    EXPECT_EQ(pose.anchor, glm::vec2(0.0f));

    EXPECT_FALSE(engine::TryReadInto(R"({"Rotation":{"x":0,"y":0,"z":0,"w":"one"}})", pose, &error));
    EXPECT_EQ(error, "Rotation.w: expected a number, got string");
}

TEST(JsonFloatTest, FloatsAreWrittenInTheirShortestForm) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {1234.56f, "1234.56"},
        {3.0f, "3.0"},
        {-0.3f, "-0.3"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::WriteJson(value), text);
        float read = 0.0f;
        engine::ReadInto(engine::WriteJson(value), read);
        EXPECT_EQ(read, value) << "the shortest form must read back as the same float";
    }
    EXPECT_EQ(engine::WriteJson(std::vector<float>{0.1f, 0.7f}), "[0.1,0.7]");
    EXPECT_EQ(engine::WriteJson(0.1), "0.1");
}

TEST(ParseJsonTest, ReportsValidityWithoutThrowing) {
    for (const char* valid : {R"({"a":[1,2]})", "[]", R"("text")", "null", " 12 "}) {
        EXPECT_TRUE(engine::ParseJson(valid).has_value()) << valid;
    }
    for (const char* invalid : {"", "{", "{'a':1}", "[1,]", "nul", R"({"a":1} trailing)"}) {
        EXPECT_FALSE(engine::ParseJson(invalid).has_value()) << invalid;
    }
    const auto parsed = engine::ParseJson(R"({"b":1,"a":2})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->dump(), R"({"b":1,"a":2})") << "parsed objects keep their order";
}
