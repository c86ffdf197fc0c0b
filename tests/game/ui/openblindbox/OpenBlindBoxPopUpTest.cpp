/*
 * Plays the blind box opening screen against a fake carton, a recording sound and a small goods
 * table. Open shows the screen and hands it a carton of closed boxes; the tests then press its
 * buttons, fill the tap gauge and step frames until the screen takes input again. Results are read
 * from three places: the screen's widgets, the fake boxes, and the saved pack record that shares
 * JsonID 3 with the carton. The weight table decides which product a box becomes, so most tests
 * use a single non-zero weight to make the outcome certain. The draw rule and the profit text are
 * also tested directly.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/RecordingSound.h"
#include "game/content/GamePopups.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/DataService.h"
#include "game/data/tables/DataStorage.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/ItemRandomRate.h"
#include "game/framework/services/Service.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/ui/openblindbox/BlindBoxRandomizerUtility.h"
#include "game/ui/openblindbox/OpenBlindBoxPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"

namespace {

using Vantor::Dravo::Runtime::Service;

// Draws answer the scripted values in turn (each clamped into the asked range), then the range's low end.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    // The upper bound is exclusive, hence the clamp to maxExclusive - 1: a scripted 9 in Range(1,
    // 6) gives 5. The range must hold at least one value. Once the script runs out, further calls
    // no longer advance next_ and give the low end.
    int Range(int minInclusive, int maxExclusive) override {
        const int value = next_ < values_.size() ? values_[next_++] : minInclusive;
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    float Range(float minInclusive, float) override { return minInclusive; }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// A box turns into its product by adding the drawn offset to its id: 10 revealed with 3 becomes
// 13, and ItemData then finds the row of the product instead of the box.
class FakeBlindBox final : public IBlindBox {
public:
    explicit FakeBlindBox(int id) : id(id) {}
    const ::ItemData* ItemData() const override { return Database::Get<Item>()->GetRowByID(id); }
    void Reveal(int additional) override {
        id += additional;
        revealed = true;
    }
    int id;
    bool revealed = false;
};

class FakeCarton final : public engine::Component, public IBlindBoxCarton {
public:
    // Must equal the id given to CreateBlindBoxPackData in the fixture, or RecordIds would look at
    // a different record from the one the screen writes.
    int JsonID() const override { return 3; }
    // Offers only boxes that are still closed, so the list shrinks as boxes open, and false means
    // none are left. The pointers are borrowed: the carton keeps ownership, and the boxes stay
    // where they are even if the vector grows.
    bool TryGetAllBlindBoxes(std::vector<IBlindBox*>& found) override {
        found.clear();
        for (auto& box : boxes) {
            if (!box->revealed) {
                found.push_back(box.get());
            }
        }
        return !found.empty();
    }
    std::vector<std::unique_ptr<FakeBlindBox>> boxes;
};

// Kept outside the fixture because the captureless lambda given to ShowInterAds can reach only
// static storage. The constructor resets it for each test.
int adRequests = 0;

// The shipped services with a small goods table: blind box 10 (price 5) holds products 11 to 14.
class OpenBlindBoxPopUpTest : public testing_support::GameTestWorld {
protected:
    OpenBlindBoxPopUpTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        // The service types have to be registered before this, and the calls below rely on the
        // result: UseRates and Saves both dereference services they look up.
        Service::OnAfterAssembliesLoaded();
        // Over the shipped sound service the boot registered.
        Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl = &sound;
        // Weight number n stands for the product n ids after the box. Only the third weight of row
        // 10 is non-zero, so each draw gives 13 whatever the random source answers.
        UseRates({{.ID = 0, .Rates = {1}}, {.ID = 10, .Rates = {0, 0, 5}}});
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject::Create("[Popups]")->AddComponent<Vantor::UIManager::Runtime::PopupManager>();
        PopupManagerStack::Install();
        RegisterGamePopups();
        adRequests = 0;
        ScreenAds::ShowInterAds = [] { ++adRequests; };
        Saves().PackageSaveData->CreateBlindBoxPackData(3, glm::vec3(0.f), 7);
    }

    static SaveDataService& Saves() { return *Service::Get<SaveDataService>(); }

    // Replaces the whole data storage, so afterwards only these goods and rates exist. A test that
    // needs other weights calls it before Open. Market prices are id - 8: product 11 sells at 3
    // and product 14 at 6, against 5 for the box.
    static void UseRates(std::vector<RandomizeRateConfig> rates) {
        auto items = std::make_shared<Item>();
        items->Collection = {{.ID = 10,
                              .Type = ItemType::BlindBox,
                              .Name = "Mystery",
                              .MarketPrice = 5.f,
                              .FaceTexture = "face:10"}};
        for (int id = 11; id <= 14; ++id) {
            items->Collection.push_back({.ID = id,
                                         .Name = "Product " + std::to_string(id),
                                         .MarketPrice = static_cast<float>(id - 8),
                                         .ShopIcon = "icon:" + std::to_string(id)});
        }
        auto table = std::make_shared<ItemRandomRate>();
        table->Collection = std::move(rates);
        Service::Get<DataService>()->Storage =
            std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{items, table});
    }

    // The screen gets 30 frames, half a second, to appear before it receives the carton. The
    // carton and screen pointers are kept for the helpers and checks that follow.
    OpenBlindBoxPopUp& Open(int blindBoxes) {
        carton = engine::GameObject::Create("Carton")->AddComponent<FakeCarton>();
        for (int i = 0; i < blindBoxes; ++i) {
            carton->boxes.push_back(std::make_unique<FakeBlindBox>(10));
        }
        screen = Popups::openblindboxpopup.Popup();
        PopUpUtility::Show(*screen);
        Step(30);
        screen->SetTargetCartonBox(carton);
        return *screen;
    }

    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    // Invokes the click event directly instead of going through a pointer, so it says nothing
    // about whether the button can be seen. Tests check that separately with Shown.
    void Press(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step();
    }
    // Only one frame passes between taps, far less than the wait before the gauge starts to drain,
    // so the taps add up exactly.
    void Tap(int times) {
        for (int i = 0; i < times; ++i) {
            screen->fullScreenTapBtn->OnTap();
            Step();
        }
    }
    // Gives the product ids saved for the carton. An empty result means that nothing was opened or
    // that no record has id 3; null records are skipped.
    std::vector<int> RecordIds() {
        std::vector<int> ids;
        for (const auto& pack : Saves().PackageSaveData->PackData) {
            if (pack && pack->JsonID() == 3) {
                ids = pack->ItemIds;
            }
        }
        return ids;
    }

    testing_support::RecordingSound sound;
    FakeCarton* carton = nullptr;
    OpenBlindBoxPopUp* screen = nullptr;
};

TEST_F(OpenBlindBoxPopUpTest, ThreeBlindBoxesOpenOneByOneThroughTheGaugeThenTheSummaryThenClose) {
    OpenBlindBoxPopUp& popup = Open(3);
    EXPECT_EQ(popup.openBtnText->GetText(), "Open 0/3");
    EXPECT_FALSE(Shown(popup.closeBtn));
    EXPECT_EQ(popup.blindBoxSpriteSelector->slots.size(), 2u);
    // Three weights mean three possible products, and the icons run from the highest id down:
    // index 2 holds product 11 and index 3 has nothing to show.
    EXPECT_TRUE(popup.topMaskIcons[2]->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(popup.topMaskIcons[2]->maskIcon->Sprite(), "icon:11");
    EXPECT_FALSE(popup.topMaskIcons[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.blindBoxSpriteSelector->slots["Face"]->Sprite(), "face:10")
        << "the box wears its own face";

    for (int opened = 1; opened <= 3; ++opened) {
        Press(popup.openBtn);
        EXPECT_FALSE(Shown(popup.openBtn));
        EXPECT_TRUE(Shown(popup.skipBtn));
        ASSERT_TRUE(popup.fullScreenTapBtn->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(popup.fullScreenTapBtn->currentvalue, 0.f) << "each blind box starts empty";
        // A tap adds 0.1, so nine leave the gauge at about 0.9 and the tenth fills it.
        Tap(9);
        EXPECT_TRUE(popup.interactable) << "nine taps do not fill it";
        Tap(1);
        EXPECT_FALSE(popup.interactable) << "the tenth starts the reveal";
        EXPECT_FALSE(popup.fullScreenTapBtn->GetGameObject().ActiveSelf());
        // The screen refuses input while the reveal plays. The limit of 400 frames is only there
        // to end a reveal that never finishes.
        ASSERT_TRUE(RunUntil([&] { return popup.interactable; }, 400));
        // After the third box the open button gives way to the summary, so its text is checked
        // only for the first two.
        if (opened < 3) {
            EXPECT_EQ(popup.openBtnText->GetText(), "Open " + std::to_string(opened) + "/3");
        }
    }
    EXPECT_EQ(sound.Count(OpenBlindBoxPopUp::NormalSound), 3);
    EXPECT_EQ(RecordIds(), (std::vector<int>{13, 13, 13}));
    EXPECT_TRUE(carton->boxes[2]->revealed);
    EXPECT_TRUE(popup.summary->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(popup.closeBtn));
    EXPECT_FALSE(Shown(popup.openBtn));
    EXPECT_FALSE(Shown(popup.skipBtn));
    // Product 13 sells at 5, the blind box at 5: no profit, drawn as a loss.
    EXPECT_EQ(popup.summary->totalText->GetText(), "<sprite=1> profit: <color=#E04848>-0.00$</color>");

    Press(popup.closeBtn);
    EXPECT_EQ(adRequests, 1);
    EXPECT_EQ(sound.Count(OpenBlindBoxPopUp::CloseSound), 1 + 30) << "one per gauge tap, one for close";
    ASSERT_TRUE(RunUntil([&] { return !popup.GetGameObject().ActiveSelf(); }, 60));
}

TEST_F(OpenBlindBoxPopUpTest, ATappedGaugeWaitsAfterTheTapThenDrainsEachPhysicsStep) {
    OpenBlindBoxPopUp& popup = Open(1);
    Press(popup.openBtn);
    BlindBoxTapToIncreaseBtn& gauge = *popup.fullScreenTapBtn;
    gauge.OnTap();
    EXPECT_FLOAT_EQ(gauge.currentvalue, 0.1f);
    Step(70);  // 1.17 s
    EXPECT_FLOAT_EQ(gauge.currentvalue, 0.1f);
    EXPECT_NEAR(gauge.visualSlider->Value(), 0.1f, 1e-4f);
    // The wait after a tap must end within these 20 frames, that is between about 1.17 s and 1.5 s
    // after the tap.
    ASSERT_TRUE(RunUntil([&] { return !gauge.inIncreasing; }, 20));
    const float before = gauge.currentvalue;
    // One frame exactly as long as a physics step, so that one drain step of 0.01 runs and can be
    // measured.
    Step(1, engine::Time::FixedDeltaTime());
    EXPECT_NEAR(gauge.currentvalue, before - 0.01f, 1e-5f);
    // At 0.01 for each physics step, the remaining value of less than 0.1 is used up well within
    // these frames, and it must stop at 0 instead of going negative.
    Step(30);
    EXPECT_FLOAT_EQ(gauge.currentvalue, 0.f);
    EXPECT_TRUE(gauge.GetGameObject().ActiveSelf()) << "an empty gauge waits for taps";
}

TEST_F(OpenBlindBoxPopUpTest, SkipDuringTheGaugeDropsItAndOpensTheRestAtOnce) {
    OpenBlindBoxPopUp& popup = Open(3);
    Press(popup.openBtn);
    Tap(3);
    Press(popup.skipBtn);
    EXPECT_FALSE(popup.fullScreenTapBtn->GetGameObject().ActiveSelf());
    // With the callback cleared, the abandoned gauge can't start a reveal for a box that the skip
    // has already opened.
    EXPECT_EQ(popup.fullScreenTapBtn->onFinishedPressing, nullptr);
    // The record is complete right after the press, before the summary has finished. The close
    // button may take up to 120 frames more.
    EXPECT_EQ(RecordIds(), (std::vector<int>{13, 13, 13}));
    EXPECT_EQ(popup.currentOpenIndex, 3);
    EXPECT_EQ(popup.summary->indexVisual, 3);
    EXPECT_EQ(sound.Count(OpenBlindBoxPopUp::NormalSound), 0) << "no reveal is played";
    ASSERT_TRUE(RunUntil([&] { return Shown(popup.closeBtn); }, 120));
}

TEST_F(OpenBlindBoxPopUpTest, FastOpenRevealsAtOnceAndIsSavedAcrossShowings) {
    // The only non-zero weight is now the fourth, so the box becomes product 14 and the reveal
    // plays the other sound.
    UseRates({{.ID = 0, .Rates = {1}}, {.ID = 10, .Rates = {0, 0, 0, 5}}});
    OpenBlindBoxPopUp& popup = Open(2);
    Press(popup.fastOpenBtn);
    EXPECT_TRUE(Saves().OtherSettingsData->FastOpenBlindBox());
    EXPECT_TRUE(popup.fastOpenEnableIcon->ActiveSelf());
    Press(popup.openBtn);
    // No gauge appears: the press goes straight into the reveal, which is why input is already
    // refused on the next line.
    EXPECT_FALSE(popup.fullScreenTapBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.interactable);
    ASSERT_TRUE(RunUntil([&] { return popup.interactable; }, 400));
    EXPECT_EQ(sound.Count(OpenBlindBoxPopUp::ProSound), 1) << "product 14 is four after the blind box";
    EXPECT_EQ(popup.openBtnText->GetText(), "Open 1/2");
    Step(15);
    EXPECT_TRUE(popup.topMaskIcons[0]->EffectPlaying());
    EXPECT_EQ(popup.topMaskIcons[0]->maskIcon->Sprite(), "icon:14");
}

TEST_F(OpenBlindBoxPopUpTest, ADrawFollowsTheWeightsAndFallsBackToRowZero) {
    UseRates({{.ID = 0, .Rates = {0, 7}},
              {.ID = 10, .Rates = {2, 0, 3}},
              {.ID = 20, .Rates = {}},
              {.ID = 30, .Rates = {0, 0}}});
    // The draw r from 1 to the weights' sum picks the first weight whose running sum reaches it.
    engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{1, 2, 3, 5, 1, 1}));
    int additional = 0;
    // Row 10 has running sums 2, 2 and 5. Draws 1 and 2 stop at the first weight, 3 and 5 at the
    // third. The second can't be picked, as its zero weight never raises the sum. The last two
    // scripted values serve the fallbacks, where row 0 with sums 0 and 7 gives 2.
    for (const int expected : {1, 1, 3, 3}) {
        ASSERT_TRUE(BlindBoxRandomizerUtility::TryRandomize(10, additional));
        EXPECT_EQ(additional, expected);
    }
    ASSERT_TRUE(BlindBoxRandomizerUtility::TryRandomize(20, additional)) << "empty weights: row 0";
    EXPECT_EQ(additional, 2);
    ASSERT_TRUE(BlindBoxRandomizerUtility::TryRandomize(99, additional)) << "no row: row 0";
    EXPECT_EQ(additional, 2);
    // A row that exists but has only zero weights doesn't fall back to row 0: the draw fails and
    // the output is set to -1.
    EXPECT_FALSE(BlindBoxRandomizerUtility::TryRandomize(30, additional));
    EXPECT_EQ(additional, -1);
}

TEST_F(OpenBlindBoxPopUpTest, ABlindBoxWhoseDrawFailsStaysClosedAndCanBePressedAgain) {
    // Row 0 is all zero too, so no draw can succeed. The press must then undo itself: the box
    // stays closed, nothing is recorded, and the open button returns with its count unchanged.
    UseRates({{.ID = 0, .Rates = {0}}, {.ID = 10, .Rates = {0, 0}}});
    OpenBlindBoxPopUp& popup = Open(1);
    Press(popup.openBtn);
    EXPECT_FALSE(carton->boxes[0]->revealed);
    EXPECT_TRUE(Shown(popup.openBtn));
    EXPECT_EQ(popup.openBtnText->GetText(), "Open 0/1");
    EXPECT_TRUE(RecordIds().empty());
}

// TotalText is static and needs no world, hence the plain TEST. The sign picks both sprite and
// colour: a gain uses sprite 0 and the first colour, a loss sprite 1 and the second.
TEST(BlindBoxSummaryContainerTest, TheTotalLineShowsTheSignedProfitInItsColour) {
    const glm::vec4 green{0.f, 1.f, 0.f, 1.f};
    const glm::vec4 red{1.f, 0.f, 0.f, 1.f};
    EXPECT_EQ(BlindBoxSummaryContainer::TotalText(3.5f, green, red),
              "<sprite=0> profit: <color=#00FF00>+3.50$</color>");
    EXPECT_EQ(BlindBoxSummaryContainer::TotalText(-1.25f, green, red),
              "<sprite=1> profit: <color=#FF0000>-1.25$</color>");
}

}  // namespace
