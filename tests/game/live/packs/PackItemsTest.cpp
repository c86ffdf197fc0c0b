/*
 * Runs the pack shop's items through their buttons and checks labels, balances, toasts and
 * ownership. Helpers build an item inactive, fill in its parts and then activate it; Init applies
 * the jackpot multiplier, and a tap pays through diamonds, a rewarded ad or the purchase store. A
 * parameterised test covers the amounts for each kind of item, and separate tests cover shortages,
 * ads closed early, refused purchases and packs already owned. Balances, the ad network and the
 * store are shared, so the order of taps within a test matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "PacksWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/live/packs/CashPackageUI.h"
#include "game/live/packs/DiamondPackageUI.h"
#include "game/live/packs/EnergyPackageUI.h"
#include "game/live/packs/FreeWithAdsDiamondUI.h"
#include "game/live/packs/FreeWithAdsEnergyUI.h"
#include "game/live/packs/JackpotChangeSpr.h"
#include "game/live/packs/OwnedPacks.h"
#include "game/live/packs/RemoveAdsPackageUI.h"
#include "game/live/packs/StartUpPackageUI.h"

namespace {

using engine::GameObject;
using Entry = testing_support::ToastRecorder::Entry;

// Selects which item Take builds, and with it how the case's param is read.
enum class Kind { Cash, Energy, DiamondPack, FreeDiamond, FreeEnergy, StartUp };

// The amounts are changes caused by one tap, not balances, so a price paid in diamonds appears as
// a negative number.
struct Taken {
    std::string label;
    int diamonds = 0;
    float cash = 0.f;
    int energy = 0;
};

// Pack items as a pack shop would lay them out, one list of siblings under a shelf.
class PackItemsTest : public testing_support::PacksWorld {
protected:
    GameObject& Child(GameObject& parent, const char* name) {
        return *GameObject::Create(name, &parent.GetTransform());
    }
    engine::Text* TextIn(GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<engine::Text>();
    }
    engine::Button* ButtonIn(GameObject& parent) {
        return Child(parent, "Button").AddComponent<engine::Button>();
    }
    JackpotValueTag* TagIn(GameObject& parent) {
        GameObject& tag = Child(parent, "Tag");
        auto* component = tag.AddComponent<JackpotValueTag>();
        component->valueText = TextIn(tag, "TagText");
        return component;
    }
    // Made inactive, as a template is, so that its creation and enable steps see its fields.
    GameObject& NewItem() {
        GameObject& item = Child(*shelf, "Item");
        item.SetActive(false);
        return item;
    }

    // Builds an item paid for in diamonds. The packageID picks its table row, so it has to be set
    // before the object is activated.
    template <class T>
    T& Exchange(int packageID) {
        GameObject& object = NewItem();
        auto* item = object.AddComponent<T>();
        item->packageID = packageID;
        item->button = ButtonIn(object);
        item->valueText = TextIn(object, "Value");
        item->priceText = TextIn(object, "Price");
        item->jackpotDecor = TagIn(object);
        item->itemBg = object.AddComponent<engine::Image>();
        item->normalBg = "bg";
        item->jackpotBg = "bg-jackpot";
        object.SetActive(true);
        return *item;
    }

    // Builds an item paid for by watching an ad; it needs no price text or id.
    template <class T>
    T& FreeItem() {
        GameObject& object = NewItem();
        auto* item = object.AddComponent<T>();
        item->value = TextIn(object, "Value");
        item->button = ButtonIn(object);
        item->jackpotValueTag = TagIn(object);
        object.SetActive(true);
        return *item;
    }

    DiamondPackageUI& DiamondItem(PackType pack) {
        GameObject& object = NewItem();
        auto* item = object.AddComponent<DiamondPackageUI>();
        item->pack = pack;
        item->button = ButtonIn(object);
        item->valueText = TextIn(object, "Value");
        item->priceText = TextIn(object, "Price");
        item->jackpotValueTag = TagIn(object);
        object.SetActive(true);
        return *item;
    }

    // Builds an item that can be bought once. It is active when returned, and its creation and
    // enable steps have run without the fields that StartUp adds.
    template <class T>
    T& OneTime() {
        GameObject& object = NewItem();
        auto* item = object.AddComponent<T>();
        item->buyBtn = ButtonIn(object);
        item->buyBgBtn = object.AddComponent<engine::Image>();
        item->priceText = TextIn(object, "Price");
        object.SetActive(true);
        return *item;
    }

    StartUpPackageUI& StartUp() {
        auto& item = OneTime<StartUpPackageUI>();
        // These parts are attached after the item was activated, so its enable step cannot fill
        // them; the amounts appear with a later Init.
        item.diamondAmount = TextIn(item.GetGameObject(), "Diamonds");
        item.cashAmount = TextIn(item.GetGameObject(), "Cash");
        item.jackpotValueTag = TagIn(item.GetGameObject());
        return item;
    }

    void Tap(engine::Button* button) {
        // Calls the listeners directly, so even a button that is not interactable receives the
        // tap.
        button->onClick.Invoke();
        Step(3);  // a rewarded ad ends within these
    }

    // Takes the item once at the multiplier; what its label read and what changed.
    Taken Take(Kind kind, int param, float jackpot) {
        // Balances are read before the item exists, so the differences returned hold whatever the
        // player started with.
        const Diamond diamonds = Diamond::Value();
        const Cash cash = Cash::Value();
        const Energy energy = Energy::Value();
        std::string label;
        // Init comes first because it applies the multiplier, and the label is read before the
        // tap, so it is what the player saw when deciding.
        auto take = [&](IJackpotPackage& item, engine::Button* button, engine::Text* text) {
            item.Init(jackpot);
            label = text->GetText();
            Tap(button);
        };
        switch (kind) {
            case Kind::Cash: {
                auto& item = Exchange<CashPackageUI>(param);
                take(item, item.button.Get(), item.valueText.Get());
                break;
            }
            case Kind::Energy: {
                auto& item = Exchange<EnergyPackageUI>(param);
                take(item, item.button.Get(), item.valueText.Get());
                break;
            }
            case Kind::DiamondPack: {
                auto& item = DiamondItem(static_cast<PackType>(param));
                take(item, item.button.Get(), item.valueText.Get());
                break;
            }
            case Kind::FreeDiamond: {
                auto& item = FreeItem<FreeWithAdsDiamondUI>();
                take(item, item.button.Get(), item.value.Get());
                break;
            }
            case Kind::FreeEnergy: {
                auto& item = FreeItem<FreeWithAdsEnergyUI>();
                take(item, item.button.Get(), item.value.Get());
                break;
            }
            case Kind::StartUp: {
                auto& item = StartUp();
                // Two labels belong to this item, so it skips the shared lambda and joins both
                // texts with a space for the comparison.
                item.Init(jackpot);
                label = item.diamondAmount->GetText() + " " + item.cashAmount->GetText();
                Tap(item.buyBtn.Get());
                break;
            }
        }
        return {label, Diamond::Value() - diamonds, Cash::Value() - cash, Energy::Value() - energy};
    }

    // Created while the fixture is constructed, after its base class, so it is there before a
    // helper adds the first item.
    GameObject* shelf = GameObject::Create("Shelf");
};

struct TakeCase {
    const char* name;
    Kind kind;
    // A table row id for cash and energy, a PackType number for diamond packs, and an unused 0 for
    // the other kinds.
    int param;
    float jackpot;
    Taken expected;
};

class PackItemsTakeTest : public PackItemsTest, public ::testing::WithParamInterface<TakeCase> {};

// Label and grant are checked separately because they may differ: cash at 1.5 reads +499.5 but
// pays 499.
TEST_P(PackItemsTakeTest, EachItemShowsAndGrantsItsAmountTimesTheJackpot) {
    const TakeCase& c = GetParam();
    const Taken taken = Take(c.kind, c.param, c.jackpot);
    EXPECT_EQ(taken.label, c.expected.label);
    EXPECT_EQ(taken.diamonds, c.expected.diamonds);
    EXPECT_FLOAT_EQ(taken.cash, c.expected.cash);
    EXPECT_EQ(taken.energy, c.expected.energy);
}

// The case table holds plain integers; Take casts the number back to PackType.
constexpr int Pack(PackType pack) {
    return static_cast<int>(pack);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PackItemsTakeTest,
    ::testing::Values(
        // Cash shows the exact product and grants it cut toward zero; energy shows what it grants.
        TakeCase{"CashAtOneAndAHalf", Kind::Cash, 7, 1.5f, {"+499.5", -10, 499.f, 0}},
        TakeCase{"CashWithoutJackpot", Kind::Cash, 7, 1.f, {"+333", -10, 333.f, 0}},
        TakeCase{"EnergyCutTowardZero", Kind::Energy, 1, 1.99f, {"+39", -10, 0.f, 39}},
        // Diamond packs round to the closest whole number.
        TakeCase{"DiamondPack1", Kind::DiamondPack, Pack(PackType::DiamondPack1), 1.f, {"+100", 100, 0.f, 0}},
        TakeCase{"DiamondPack2AtOneAndAHalf",
                 Kind::DiamondPack,
                 Pack(PackType::DiamondPack2),
                 1.5f,
                 {"+375", 375, 0.f, 0}},
        TakeCase{"DiamondPack3AtOneAndAHalf",
                 Kind::DiamondPack,
                 Pack(PackType::DiamondPack3),
                 1.5f,
                 {"+1125", 1125, 0.f, 0}},
        TakeCase{"FreeDiamondsAtTwo", Kind::FreeDiamond, 0, 2.f, {"+20", 20, 0.f, 0}},
        TakeCase{"FreeEnergyCutTowardZero", Kind::FreeEnergy, 0, 1.55f, {"+15", 0, 0.f, 15}},
        TakeCase{"StartUpAtTwo", Kind::StartUp, 0, 2.f, {"+1000 +2000", 1000, 2000.f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackItemsTest, AnExchangeItemIsPaidInDiamondsAndAShortageShowsOnlyTheErrorToast) {
    auto& item = Exchange<EnergyPackageUI>(1);
    item.Init(1.f);
    // One diamond below the price of 10, the closest balance that must still be refused.
    Diamond::SetValue(9);
    const Energy before = Energy::Value();
    Tap(item.button.Get());
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "Not enough diamond!"}}));
    // A refused exchange takes nothing, not even the nine diamonds that were there.
    EXPECT_EQ(Diamond::Value(), 9);
    EXPECT_EQ(Energy::Value(), before);
    EXPECT_EQ(Top(), nullptr);  // no top-up screen from the pack shop

    // A balance equal to the price is enough and leaves exactly zero.
    Diamond::SetValue(10);
    Tap(item.button.Get());
    EXPECT_EQ(Diamond::Value(), 0);
    EXPECT_EQ(Energy::Value(), before + 20);
    EXPECT_EQ(item.priceText->GetText(), "10<sprite=0>");
}

TEST_F(PackItemsTest, AnExchangeItemWithoutATableRowHidesItself) {
    // No table row has this id, so Init hides the whole item instead of showing one without an
    // amount or price.
    auto& item = Exchange<CashPackageUI>(99);
    item.Init(2.f);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
}

TEST_F(PackItemsTest, TheJackpotLookTurnsOnOnlyBeyondATenthFromOne) {
    auto& item = Exchange<CashPackageUI>(7);
    auto* decor = item.GetGameObject().AddComponent<JackpotChangeSpr>();
    // The decor works on the item's own background image. Its sprite names differ from the item's,
    // so the check on the image shows that the decor's choice was applied last.
    decor->targetImg = item.itemBg;
    decor->normalSpr = "n";
    decor->jackpotSpr = "j";
    struct Look {
        float jackpot;
        bool tagShown;
        const char* tag;
    };
    // 1.05 is within a tenth of one and keeps the plain look, while 1.2 and 2 turn the jackpot
    // look on. The multiplier is printed without trailing zeros, as X2 and not X2.0.
    for (const Look& look : {Look{1.05f, false, ""}, Look{1.2f, true, "<size=150%>X1.2</size> VALUE"},
                             Look{2.f, true, "<size=150%>X2</size> VALUE"}}) {
        SCOPED_TRACE(look.jackpot);
        item.Init(look.jackpot);
        decor->OnJackpotDecor(look.jackpot);
        EXPECT_EQ(item.jackpotDecor->GetGameObject().ActiveSelf(), look.tagShown);
        // The tag's text matters only while it is shown; a hidden tag may hold anything.
        if (look.tagShown) {
            EXPECT_EQ(item.jackpotDecor->valueText->GetText(), look.tag);
        }
        EXPECT_EQ(decor->targetImg->Sprite(), look.tagShown ? "j" : "n");
    }
}

TEST_F(PackItemsTest, FreeItemsPayForEveryAdWatchedToTheEndAndNothingForOneClosedEarly) {
    auto& item = FreeItem<FreeWithAdsDiamondUI>();
    item.Init(2.f);
    Tap(item.button.Get());
    // The first tap used up the loaded ad, so the second has to wait for the next one.
    ASSERT_TRUE(RunUntil([this] { return reward->Ready(); }));
    Tap(item.button.Get());
    // The balance starts at 1000 and two full views at multiplier 2 pay 20 each.
    EXPECT_EQ(Diamond::Value(), 1040);

    AdsCloseEarly(true);
    // One ad must be loaded before the fill drops to zero, or the next tap would meet the
    // missing-ad case instead of an early close.
    ASSERT_TRUE(RunUntil([this] { return reward->Ready(); }));
    AdsFill(0.0);  // nothing loads after it
    Tap(item.button.Get());
    // A second of frames would bring out a reward paid late.
    Step(60);
    EXPECT_EQ(Diamond::Value(), 1040);
    // Closing an ad early is the player's choice, so it brings no error toast.
    EXPECT_TRUE(toasts->toasts.empty());

    // The closed ad was the last one, so this tap finds none and gets the error toast.
    Tap(item.button.Get());
    ASSERT_FALSE(toasts->toasts.empty());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "No Ads available!"}));
    EXPECT_EQ(Diamond::Value(), 1040);
}

TEST_F(PackItemsTest, TheStartUpPackRemovesAdsAndThenEveryAdsPackReadsPurchased) {
    auto& removeAds = OneTime<RemoveAdsPackageUI>();
    auto& startUp = StartUp();
    startUp.Init(1.f);
    EXPECT_EQ(startUp.priceText->GetText(), Packs::PriceLabel(PackType::StartUpPack));
    // Created first, so it leads the shelf until ads are owned.
    EXPECT_EQ(removeAds.GetTransform().GetSiblingIndex(), 0);

    Tap(startUp.buyBtn.Get());
    EXPECT_TRUE(OwnedPacks::StartUpPack());
    EXPECT_TRUE(OwnedPacks::AdsRemoved());
    // The purchase also switches the running ad network off, without waiting for a restart.
    EXPECT_EQ(AdNetworkManager::AdsStatus(), AdsState::Skip);
    EXPECT_EQ(startUp.priceText->GetText(), "Purchased");
    EXPECT_FALSE(startUp.buyBtn->Interactable());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'n', "Bought successfully!"}));

    // The remove-ads item redraws when it is shown again.
    removeAds.GetGameObject().SetActive(false);
    removeAds.GetGameObject().SetActive(true);
    EXPECT_EQ(removeAds.priceText->GetText(), "Purchased");
    EXPECT_FALSE(removeAds.buyBtn->Interactable());
    // Once owned, it moves behind the other item: with two on the shelf, from index 0 to 1.
    EXPECT_EQ(removeAds.GetTransform().GetSiblingIndex(), 1);

    // A tap that reaches an owned pack anyway grants nothing.
    const Diamond diamonds = Diamond::Value();
    Tap(startUp.buyBtn.Get());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'n', "How generous! You already bought this item."}));
    // Only the toast answers the repeated tap; the balance is the one from after the first
    // purchase.
    EXPECT_EQ(Diamond::Value(), diamonds);
}

TEST_F(PackItemsTest, APurchaseTheStoreRefusesGrantsNothing) {
    // Every purchase fails from here until the store is configured again.
    engine::PurchaseStore::Configure({.failPurchases = true});
    auto& pack = DiamondItem(PackType::DiamondPack4);
    auto& startUp = StartUp();
    Tap(pack.button.Get());
    Tap(startUp.buyBtn.Get());
    EXPECT_EQ(Diamond::Value(), 1000);
    EXPECT_FALSE(OwnedPacks::StartUpPack());
    // One toast for each refused item, in the order of the taps.
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "Purchase failed."}, {'e', "Purchase failed."}}));

    engine::PurchaseStore::Configure({});
    // The same item can be tried again after a refusal. Init was never called on it, and it still
    // grants its 1500: 1000 + 1500 = 2500.
    Tap(pack.button.Get());
    EXPECT_EQ(Diamond::Value(), 2500);
    // The store lists only the purchase that went through, so the two refused attempts left no
    // entry.
    EXPECT_EQ(engine::PurchaseStore::Purchased(), std::vector<std::string>{"diamond_pack_4"});
}

}  // namespace
