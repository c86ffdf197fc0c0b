/*
 * Drives the price list screen as a player would and checks what it shows, saves and charges. The
 * fixture installs its own product and energy tables, builds a store of shelves under a hub, and
 * only then opens the screen, since the list is read from the shelved goods and the price tables.
 * Most tests follow one path: open, pick a card, move the slider, tap a button, then compare the
 * saved price, the energy left, the toasts and the card texts. The slider counts in cents, while
 * saved prices are in whole currency units. The screen pointer is null until the first opening, so
 * the helpers that read it must come after that.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/live/packs/PacksWorld.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"
#include "game/ui/pricelist/AllPriceTagPopUpVisual.h"
#include "game/ui/pricetag/PriceSetter.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"
#include "game/world/furniture/IStoreSpawner.h"
#include "game/world/goods/Goods.h"
#include "game/world/interact/PriceTagScreens.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;

// Stands in for the store's spawner: it keeps the cabins handed to it and gives them back, so a
// test decides exactly which shelves the price list finds.
class Hub final : public engine::Component, public IStoreSpawner {
public:
    void AddCabin(ICabin& cabin) override {
        // The reference is built from the engine object and the interface pointer together. ICabin
        // does not lead to engine::Object by itself, so a dynamic_cast crosses over to the object
        // behind the cabin; the shelves added here are components and have one.
        cabins.push_back(engine::Ref<ICabin>::Of(dynamic_cast<engine::Object*>(&cabin), &cabin));
    }
    const std::vector<engine::Ref<ICabin>>& GetCabins() const override { return cabins; }
    engine::GameObject* GetFloorGrid() const override { return nullptr; }
    std::vector<engine::Ref<ICabin>> cabins;
};

// A store whose one shelf holds products 7 and 3 on its lower level and 7, 12 and 5 (which has no
// shop icon) on its upper one; tiers from half to one and a half times the market price.
class AllPriceTagPopUpTest : public testing_support::PacksWorld {
protected:
    // The order matters: AddShelf looks its goods up in the item table and parents the shelf to
    // the hub, so both must exist before it is called.
    AllPriceTagPopUpTest() {
        items = std::make_shared<Item>();
        items->Collection = {
            {.ID = 3,
             .Name = "Gummy Bears",
             .UnitBoughtPrice = 1.2f,
             .MarketPrice = 2.5f,
             .ShopIcon = "initials:GB"},
            {.ID = 5, .Name = "Iconless", .UnitBoughtPrice = 1.f, .MarketPrice = 2.f},
            {.ID = 7, .Name = "Cola", .UnitBoughtPrice = 0.8f, .MarketPrice = 1.5f, .ShopIcon = "initials:C"},
            {.ID = 12,
             .Name = "Chips",
             .UnitBoughtPrice = 1.f,
             .MarketPrice = 3.f,
             .ShopIcon = "initials:CH"}};
        // Thirty more products, 100 to 129, exist in the table but on no shelf. They stay out of
        // the list until the scrolling test shelves them.
        for (int id = 100; id < 130; ++id) {
            items->Collection.push_back({.ID = id,
                                         .Name = "Goods",
                                         .UnitBoughtPrice = 1.f,
                                         .MarketPrice = 2.f,
                                         .ShopIcon = "initials:G"});
        }
        auto energy = std::make_shared<ShopEnergyPack>();
        energy->Collection = {{.ID = 1, .Value = 20, .Price = 10}};
        // The service gets the same Item object the fixture keeps, so the goods on the shelves and
        // the screen read the same rows.
        Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
            std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{items, energy});
        // Ten covers the dearest tier, which costs 5; the shortage test lowers it to 4.
        Energy::SetValue(10);

        hub = engine::GameObject::Create("Store")->AddComponent<Hub>();
        AddShelf({{7, 3, 0}, {7, 12, 5}});
    }

    // A shelf of the goods on each level; 0 leaves a slot empty.
    void AddShelf(const std::vector<std::vector<int>>& levels) {
        auto* shelf = engine::GameObject::Create("Shelf", &hub->GetTransform())->AddComponent<NormalShelf>();
        for (const std::vector<int>& level : levels) {
            auto* partition = engine::GameObject::Create("Level", &shelf->GetTransform())
                                  ->AddComponent<HorizontalPartition>();
            for (int id : level) {
                auto* slot = engine::GameObject::Create("Slot", &partition->GetTransform())
                                 ->AddComponent<PartitionSlot>();
                // The slot joins the level before its ID is looked at, so a 0 still leaves a real
                // but empty slot for the list to pass over.
                partition->slots.emplace_back(slot);
                if (id != 0) {
                    auto* goods =
                        engine::GameObject::Create("Goods", &slot->GetTransform())->AddComponent<Goods>();
                    // The row is dereferenced unchecked, so an ID other than 0 must be in the item
                    // table.
                    goods->SetItemData(*items->GetRowByID(id));
                    slot->SetHoldingGood(*goods);
                }
            }
            shelf->Partition.push_back(engine::Ref<IPartition>::Of(partition, partition));
        }
        hub->AddCabin(*shelf);
    }

    // Fetches the screen, gives it the test's tiers and shows it. The tiers go in before the show
    // call so that the slider's range and costs come from them and not from the shipped table. The
    // 60 steps let the show animation end, which the animation test relies on.
    AllPriceTagPopUp& Open() {
        screen = Popups::allpricetagpopup.Popup();
        auto tiers = std::make_shared<PriceTagInfoSO>();
        tiers->priceTagInfos = {{0.5f, 0}, {1.f, 0}, {1.2f, 2}, {1.5f, 5}};
        screen->priceSetter->priceTagInfoSO = tiers;
        EXPECT_TRUE(PriceTagScreens::ShowAllPriceTag());
        Step(60);
        return *screen;
    }
    std::vector<int> Rows() const {
        std::vector<int> ids;
        for (const auto& row : screen->productsList) {
            ids.push_back(row->productId);
        }
        return ids;
    }
    // The shown cards' price texts, in order.
    std::vector<std::string> Cards() const {
        std::vector<std::string> texts;
        for (const auto& card : screen->cards) {
            // Hidden cards are skipped, so a card left inactive does not count as a listed
            // product.
            if (card->GetGameObject().ActiveSelf()) {
                texts.push_back(card->productPrice->GetText());
            }
        }
        return texts;
    }
    // Takes the card's place in the list, not a product ID: with the fixture's shelf, 0 is product
    // 3, 1 is product 7 and 2 is product 12.
    void Pick(std::size_t card) {
        screen->cards[card]->productSelectBtn->onClick.Invoke();
        Step(3);
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step(3);
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }
    // Tells whether a price is saved for the product. Read the price only after a true result, as
    // the tests do by asserting first.
    static bool Saved(int product, float& price) {
        return Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ItemPriceData->TryGetItemPrice(
            product, price);
    }
    // Positions are cents, so 250 stands for $2.50.
    engine::Slider& Slider() const { return *screen->priceSetter->slider; }

    std::shared_ptr<Item> items;
    Hub* hub = nullptr;
    AllPriceTagPopUp* screen = nullptr;
};

TEST_F(AllPriceTagPopUpTest, TheListHoldsEachShelvedProductWithAnIconOnceInIdOrderWithItsPriceAndProfit) {
    // Saved before opening, so the list must show 0.80 for product 12 in place of its market price
    // of 3.00. Bought at 1.00, it then has a profit of -0.20.
    Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ItemPriceData->SetItemPrice(12, 0.8f);
    Open();
    EXPECT_EQ(Top(), screen);
    // Product 7 is on both levels but is listed once, 5 has no icon, and the 0 slot adds nothing.
    EXPECT_EQ(Rows(), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"$2.50 (<color=#2BA24C>+1.30</color>)",
                                                 "$1.50 (<color=#2BA24C>+0.70</color>)",
                                                 "$0.80 (<color=#2BA24C>+-0.20</color>)"}));
    EXPECT_FALSE(screen->turnOn->ActiveSelf());
    EXPECT_TRUE(screen->turnOff->ActiveSelf());

    // Nothing is picked yet: the change button saves nothing.
    Tap(screen->changeBtn);
    float price = 0.f;
    EXPECT_FALSE(Saved(3, price));
}

TEST_F(AllPriceTagPopUpTest, ASaveWithEnergyChargesTheTierKeepsTheListOpenAndShowsTheNewPriceAtOnce) {
    Open();
    Pick(0);
    // Picking a card swaps the two objects: turnOff was the active one while nothing was picked.
    EXPECT_TRUE(screen->turnOn->ActiveSelf());
    EXPECT_FALSE(screen->turnOff->ActiveSelf());
    EXPECT_TRUE(screen->productsList[0]->selected);
    EXPECT_FALSE(screen->productsList[1]->selected);
    EXPECT_EQ(screen->itemNameText->GetText(), "Gummy Bears");
    EXPECT_EQ(Slider().Value(), 250.f);

    Slider().SetValue(300.f);  // the tier costing 2
    Step();
    // $3.00 over the market price of $2.50 is a ratio of 1.2, which the 1.2 tier still includes,
    // so the cost is 2 and not 5.
    EXPECT_EQ(screen->energyCostText->GetText(), "2 <sprite=0>");
    Tap(screen->changeBtn);
    EXPECT_EQ(Energy::Value(), 8);
    float price = 0.f;
    ASSERT_TRUE(Saved(3, price));
    EXPECT_FLOAT_EQ(price, 3.f);
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'n', "Price changed successfully!"}}));
    // Checked within the few steps of the tap, without reopening: 3.00 less the 1.20 paid is 1.80.
    EXPECT_EQ(Cards()[0], "$3.00 (<color=#2BA24C>+1.80</color>)");
    // Time enough for a closing screen to go away; this one must still be on top.
    Step(30);
    EXPECT_EQ(Top(), screen);
    EXPECT_TRUE(screen->priceSavedObject->ActiveSelf());
    EXPECT_FALSE(Shown(screen->changeBtn));
    EXPECT_FALSE(Shown(screen->changeWithRewardBtn));
    // The editor reads the saved price again, with a blank tier.
    EXPECT_EQ(Slider().Value(), 300.f);
    EXPECT_EQ(screen->energyCostText->GetText(), "0 <sprite=0>");

    // A move after the save offers the change again, but not the ad.
    Slider().SetValue(301.f);
    Step();
    EXPECT_FALSE(screen->priceSavedObject->ActiveSelf());
    EXPECT_TRUE(Shown(screen->changeBtn));
    EXPECT_FALSE(Shown(screen->changeWithRewardBtn));

    // Another product, saved unmoved at its market price for nothing.
    Pick(1);
    EXPECT_TRUE(Shown(screen->changeWithRewardBtn));
    EXPECT_EQ(Slider().Value(), 150.f);
    Tap(screen->changeBtn);
    // The market price is ratio 1, a tier that costs 0, so the energy stays at the 8 left by the
    // first save.
    EXPECT_EQ(Energy::Value(), 8);
    ASSERT_TRUE(Saved(7, price));
    EXPECT_FLOAT_EQ(price, 1.5f);
}

// With 4 energy and a price of 4.50, which is 1.5 times the market price of 3.00, the save is one
// energy short. The card must keep its old text, as the price was never written.
TEST_F(AllPriceTagPopUpTest, AnEnergyShortageOpensTheOutOfEnergyScreenAndSavesNothing) {
    Energy::SetValue(4);
    Open();
    Pick(2);
    Slider().SetValue(450.f);  // the tier costing 5
    Step();
    Tap(screen->changeBtn);
    Step(30);
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "You do not have enough energy!"}}));
    EXPECT_EQ(Top(), Popups::outofenergypopup.Popup());
    EXPECT_EQ(Energy::Value(), 4);
    float price = 0.f;
    EXPECT_FALSE(Saved(12, price));
    EXPECT_EQ(Cards()[2], "$3.00 (<color=#2BA24C>+2.00</color>)");
}

TEST_F(AllPriceTagPopUpTest, AWatchedAdSavesTwiceTheMarketPriceAndTheCardShowsIt) {
    Open();
    Pick(1);
    // The slider is moved away from the market price to show that the ad's price ignores it: 2 x
    // 1.50 gives 3.00, not 1.00.
    Slider().SetValue(100.f);
    Step();
    Tap(screen->changeWithRewardBtn);
    Step(10);
    float price = 0.f;
    ASSERT_TRUE(Saved(7, price));
    EXPECT_FLOAT_EQ(price, 3.f);
    EXPECT_EQ(Energy::Value(), 10);
    EXPECT_EQ(Cards()[1], "$3.00 (<color=#2BA24C>+2.20</color>)");
    // The editor reads the saved price, which lies above the slider's range: the slider stops at its
    // end while the texts show the saved price.
    EXPECT_EQ(Slider().Value(), 225.f);
    EXPECT_EQ(screen->profitText->GetText(), "Profit: $2.20");
    EXPECT_EQ(Top(), screen);
}

TEST_F(AllPriceTagPopUpTest, AListLongerThanTheViewScrollsToItsLastCardAndNoFurther) {
    std::vector<int> many;
    for (int id = 100; id < 130; ++id) {
        many.push_back(id);
    }
    // The shelf must be added before opening. Its 30 products join the fixture's three, which
    // makes the 33 rows, and the last card has index 32.
    AddShelf({many});
    Open();
    ASSERT_EQ(screen->productsList.size(), 33u);
    auto* scroll = screen->productContent->GetGameObject().GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetNormalizedPosition({0.f, 0.f});  // the bottom
    Step();
    const engine::UiRect view = scroll->Viewport()->ScreenRect();
    const auto bottomOf = [](const engine::Ref<ProductPriceTagItem>& card) {
        // The rectangle's y is its lower edge, with y growing upwards, so a card below the view
        // has a smaller y than the view.
        return card->GetComponent<engine::RectTransform>()->ScreenRect().y;
    };
    const float last = bottomOf(screen->cards[32]);
    // Two bounds hold the end of the scroll: the last card may not be cut off at the bottom, with
    // half a unit allowed for rounding, nor sit more than 40 units above it.
    EXPECT_GE(last, view.y - 0.5f);
    EXPECT_LE(last, view.y + 40.f);  // at the bottom, not above a blank stretch
}

TEST_F(AllPriceTagPopUpTest, TheShowAnimationEndsWithTheListGrownTheBackgroundDarkAndTheDecorationsSquare) {
    Open();
    auto* visual = screen->GetComponent<AllPriceTagPopUpVisual>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->hoverBg->Color(), visual->darkenColor);
    EXPECT_EQ(visual->allProductRect->LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(visual->popupRect->AnchoredPosition(), glm::vec2(0.f));
    for (const engine::Ref<engine::RectTransform>& decoration :
         {visual->decorRotator, visual->priceTagRotator}) {
        // The angles are compared by length against a small tolerance, as a finished rotation need
        // not be exactly zero in floats.
        EXPECT_LT(glm::length(decoration->LocalEulerAngles()), 1e-3f);
    }

    Tap(screen->closeBtn);
    Step(60);
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    // The hide leaves the popup off to the side and the background transparent. The second opening
    // has to animate back from that state, so it must not count on the values of a first show.
    EXPECT_FLOAT_EQ(visual->popupRect->AnchoredPosition().x, AllPriceTagPopUpVisual::kHideX);
    EXPECT_FLOAT_EQ(visual->hoverBg->Color().a, 0.f);

    // Shown again from where the hide left it.
    Open();
    EXPECT_EQ(visual->popupRect->AnchoredPosition(), glm::vec2(0.f));
}

}  // namespace
