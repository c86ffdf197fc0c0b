/*
 * Checks how tutorial progress is stored as text in PlayerPrefs and read back. Reading is lenient:
 * faulty text gives the indexes that could be read, perhaps none, and logs an error. Adding an
 * index changes the set itself and returns it, so that reading, adding and writing can be chained
 * in one line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTestWorld.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialData.h"

namespace {

using TutorialDataTest = testing_support::GameTestWorld;

// The error flag stands apart from the indexes, because faulty text can still give some of them.
struct ReadCase {
    const char* text;
    std::vector<int> indexes;
    bool logsError;
};

class TutorialDataReadTest : public testing_support::GameTestWorld,
                             public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TutorialDataReadTest, StoredTextReadsAsItsSet) {
    const ReadCase& c = GetParam();
    engine::PlayerPrefs::SetString(TutorialData::kKey, c.text);
    EXPECT_EQ(TutorialData::GetTutorial().tutorialIndexes, c.indexes);
    // Compares in both directions: faulty text must be logged, and good text must leave no
    // message.
    EXPECT_EQ(Logs().Contains("TutorialData"), c.logsError) << c.text;
}

// A list that is absent or null counts as empty without an error, while a bare array or a string
// in its place logs one. In the last case "x" and 1.5 are skipped, which leaves 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, TutorialDataReadTest,
    ::testing::Values(ReadCase{"", {}, false}, ReadCase{R"({"tutorialIndexes":[0,2,1]})", {0, 2, 1}, false},
                      ReadCase{R"({ "tutorialIndexes" : [ 2 ] , "other": 1 })", {2}, false},
                      ReadCase{"{}", {}, false}, ReadCase{R"({"tutorialIndexes":null})", {}, false},
                      ReadCase{"not json", {}, true}, ReadCase{"[0,2]", {}, true},
                      ReadCase{R"({"tutorialIndexes":"0"})", {}, true},
                      ReadCase{R"({"tutorialIndexes":[0,"x",1.5,2]})", {0, 2}, true}));

TEST_F(TutorialDataTest, AMissingKeyReadsAsAnEmptySet) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialData::kKey));
    const Tutorial tutorial = TutorialData::GetTutorial();
    EXPECT_TRUE(tutorial.tutorialIndexes.empty());
    EXPECT_FALSE(tutorial.IsContains(0));
    EXPECT_FALSE(tutorial.IsContains(TutorialIndex::FirstGuide));
}

TEST_F(TutorialDataTest, TheSetIsWrittenInTheOrderAddedWithoutSpacesAndWithoutDuplicates) {
    Tutorial tutorial;
    // The result can be dropped, since the addition has already changed the set.
    tutorial + TutorialIndex::FirstGuide;
    TutorialData::SetTutorial(tutorial);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialData::kKey), R"({"tutorialIndexes":[0]})");

    // Indexes keep the order of adding and are not sorted: 2 is added before 1, which gives
    // [0,2,1].
    TutorialData::SetTutorial(TutorialData::GetTutorial() + TutorialIndex::CheckOutCustomers);
    TutorialData::SetTutorial(TutorialData::GetTutorial() + TutorialIndex::LevelUp);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialData::kKey), R"({"tutorialIndexes":[0,2,1]})");

    Tutorial again = TutorialData::GetTutorial();
    // Both indexes are in the set already, so the chain adds nothing and the stored text stays the
    // same.
    Tutorial& same = again + TutorialIndex::CheckOutCustomers + TutorialIndex::FirstGuide;
    EXPECT_EQ(&same, &again);
    TutorialData::SetTutorial(again);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialData::kKey), R"({"tutorialIndexes":[0,2,1]})");
    EXPECT_TRUE(again.IsContains(TutorialIndex::LevelUp));
}

}  // namespace
