/*
 * Exercises the order shop from its opening through the top bar to the orders it sends out. Carton
 * and ShelfCard publish the selections that fill the cart, Tap works the buttons, and
 * ShippingRecorder listens on the shipping channel to note what was ordered. Toasts, cash and the
 * popup on top of the stack show how a payment ended. The remaining tests cover the quantity
 * limits, the show and hide animation, and scrolling to a product card for the tutorial.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/tables/Item.h"
#include "game/live/packs/PacksWorld.h"
#include "game/ui/ordershop/NormalShopPopUp.h"
#include "game/ui/ordershop/NormalShopPopUpVisual.h"
#include "game/ui/ordershop/ProductListItem.h"
#include "game/ui/ordershop/ProductPage.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/shipping/IOnStartNewShippingOrder.h"
#include "game/ui/topbar/TopBarScreens.h"
#include "game/world/delivery/SpawnerFactory.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;
using Game::Scripts::LicenseListItemInfo;

// One order as the shop announced it. The defaulted comparison is exact even for the price, which
// works here because 9.5 and 150 have exact float values.
struct Shipped {
    int productID;
    float price;
    int quantity;
    std::string spawnType;
    bool operator==(const Shipped&) const = default;
};

class ShippingRecorder final : public engine::Component, public IOnStartNewShippingOrder {
public:
    // Subscribes under StartShipping, and OnDestroy has to unsubscribe with the same key and
    // object, or the channel would keep a destroyed listener. The recorder must exist before OK is
    // pressed to hear the orders.
    void Awake() override { Fennick::Soft::Message::Use<std::string>().With(this).Sub(StartShipping); }
    void OnDestroy() override { Fennick::Soft::Message::Use<std::string>().With(this).UnSub(StartShipping); }
    void OnStartShipProduct(int productID, float packPrice, int packQuantity,
                            const std::string& spawnType) override {
        shipped.push_back({productID, packPrice, packQuantity, spawnType});
    }
    std::vector<Shipped> shipped;
};

// The order shop opened as the top bar's Order button opens it.
class NormalShopPopUpTest : public testing_support::PacksWorld {
protected:
    // Goes through the top bar instead of showing the popup directly, then gives the opening
    // animation 30 frames. It can be called again after a close.
    NormalShopPopUp& Open() {
        EXPECT_TRUE(TopBarScreens::OpenOrderShop());
        Step(30);
        return *Popups::normalshoppopup.Popup();
    }
    // Publishes the selection directly, without a card on the page. The card type passed to From
    // is what separates goods from shelves, as both helpers can use the same id.
    static void Carton(int id, float price) {
        ProductListItemInfo card;
        card.productId = id;
        card.name = "Carton";
        card.price = price;
        IOnSelectProduct::Publish(CartListItemInfo::From(card));
    }
    static void ShelfCard(int id, float price) {
        LicenseListItemInfo card;
        card.productId = id;
        card.name = "Shelf";
        card.price = price;
        IOnSelectProduct::Publish(CartListItemInfo::From(card));
    }
    void Tap(engine::Button* button) {
        button->onClick.Invoke();
        Step(3);
    }
};

TEST_F(NormalShopPopUpTest, ACartEqualToTheCashIsPaidAndEachUnitBecomesOneOrderInCartOrder) {
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<ShippingRecorder>();
    NormalShopPopUp& shop = Open();
    // One cent short of the total: 3 x 9.5 + 150 = 178.5. The first OK must therefore ship nothing
    // and leave the shop open.
    Cash::SetValue(178.49f);
    Carton(4, 9.5f);
    Carton(4, 9.5f);
    Carton(4, 9.5f);
    ShelfCard(4, 150.f);  // the same id from the other page is a line of its own
    ASSERT_EQ(shop.cartListDatas.size(), 2u);
    EXPECT_FLOAT_EQ(shop.Total(), 178.5f);
    EXPECT_EQ(shop.totalPriceText->GetText(), "$178.5");

    EXPECT_EQ(shop.totalPriceText->Color(), shop.notEnoughColor);
    Tap(shop.OkBtn());
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "Not enough cash!"}}));
    EXPECT_TRUE(recorder->shipped.empty());
    EXPECT_EQ(Top(), &shop);  // no shortage screen for cash

    // Exactly the total, to show that equal cash is enough and leaves 0.
    Cash::SetValue(178.5f);
    Tap(shop.OkBtn());
    EXPECT_FLOAT_EQ(Cash::Value().value, 0.f);
    const std::string goods(SpawnerFactory::ItemPackSpawner);
    const std::string shelf(SpawnerFactory::ShelfPackSpawner);
    // The line with quantity 3 becomes three orders of one unit, not one order of three, and the
    // shelf follows because it was added last. The spawner name tells the two products with id 4
    // apart.
    EXPECT_EQ(recorder->shipped,
              (std::vector<Shipped>{
                  {4, 9.5f, 1, goods}, {4, 9.5f, 1, goods}, {4, 9.5f, 1, goods}, {4, 150.f, 1, shelf}}));
    Step(60);
    EXPECT_EQ(Top(), nullptr);

    // Reopened, the cart starts empty; OK on it only says so.
    NormalShopPopUp& again = Open();
    EXPECT_TRUE(again.cartListDatas.empty());
    Tap(again.OkBtn());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "Add some products to cart!"}));
}

TEST_F(NormalShopPopUpTest, PlusStopsAtTenWhileCardsAddOnAndMinusOnOneRemovesTheLine) {
    NormalShopPopUp& shop = Open();
    for (int i = 0; i < 10; ++i) {
        Carton(1, 8.f);
    }
    // The line widgets are read only after a frame has passed since the cart changed.
    Step();
    ASSERT_FALSE(shop.cartLines.empty());
    CartListItem& line = *shop.cartLines[0];
    // The plus button refuses to go from 10 to 11, but selecting the card again does add the
    // eleventh unit.
    Tap(line.AddBtn());
    EXPECT_EQ(shop.cartListDatas[0]->quantity, 10);
    Carton(1, 8.f);
    EXPECT_EQ(shop.cartListDatas[0]->quantity, 11);

    ShelfCard(2, 150.f);
    // Ten presses take the quantity from 11 to 1 and the eleventh removes the line, which leaves
    // only the shelf in the cart.
    for (int i = 0; i < 11; ++i) {
        shop.cartLines[0]->minusBtn->onClick.Invoke();
    }
    Step();
    ASSERT_EQ(shop.cartListDatas.size(), 1u);
    EXPECT_EQ(shop.cartListDatas[0]->productId, 2);
    // The second line widget still exists but is hidden, so the number of visible lines can be
    // smaller than cartLines.size().
    EXPECT_FALSE(shop.cartLines[1]->GetGameObject().ActiveSelf());
}

TEST_F(NormalShopPopUpTest, TheShowAnimationEndsSettledOverTheDimmedStoreAndTheHideShrinksItAway) {
    NormalShopPopUp& shop = Open();
    auto* visual = shop.GetComponent<NormalShopPopUpVisual>();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->popupTransform->LocalScale(), glm::vec3(1.f));
    EXPECT_FLOAT_EQ(visual->popupGroup->Alpha(), 1.f);
    // The dimming stops at the configured alpha, not at full black, while the popup itself reaches
    // full size and opacity.
    EXPECT_FLOAT_EQ(visual->hoverImage->Color().a, visual->darkenColorAlpha);

    Tap(shop.CloseBtn());
    Step(60);
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    EXPECT_EQ(visual->popupTransform->LocalScale(), glm::vec3(0.f));
    EXPECT_FLOAT_EQ(visual->popupGroup->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(visual->hoverImage->Color().a, 0.f);

    // Each opening starts again from the zoom.
    Open();
    EXPECT_EQ(visual->popupTransform->LocalScale(), glm::vec3(1.f));
}

TEST_F(NormalShopPopUpTest, ScrollToProductBringsTheCardsRowIntoViewAndReportsWhenItEnds) {
    // Forty-five goods make the list longer than the view. Ids start at 1 and indices at 0, so
    // index 31 is product 32. The storage is replaced before Open so that the page is built from
    // these goods.
    auto items = std::make_shared<Item>();
    for (int id = 1; id <= 45; ++id) {
        items->Collection.push_back(
            {.ID = id, .Name = "Goods " + std::to_string(id), .UnitBoughtPrice = 1.f});
    }
    Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
        std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{items});
    NormalShopPopUp& shop = Open();
    // Compares top and bottom edges only, with half a pixel of tolerance for rounding. Both
    // rectangles are read again on each call, since scrolling moves the cards.
    const auto inView = [&shop](int index) {
        const engine::UiRect view = shop.productPage->scrollView->Viewport()->ScreenRect();
        const engine::UiRect card =
            shop.GetTutorialItemAtIndex(index)->GetComponent<engine::RectTransform>()->ScreenRect();
        return card.y >= view.y - 0.5f && card.YMax() <= view.YMax() + 0.5f;
    };
    ASSERT_NE(shop.GetTutorialItemAtIndex(31), nullptr);
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(31));

    int completions = 0;
    // The callback must run once, when the movement ends: not after the first frame, and not a
    // second time during the 60 frames that follow.
    shop.ScrollToProduct(31, [&completions] { ++completions; });
    Step();
    EXPECT_EQ(completions, 0);  // animated
    Step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(inView(31));
    EXPECT_TRUE(inView(30));  // the row's first card sits at the top
    EXPECT_FALSE(inView(0));

    // The tutorial's look-ups: the card of a product, none for a negative id or past the end.
    ASSERT_NE(shop.GetTutorialItemWithID(32), nullptr);
    EXPECT_EQ(shop.GetTutorialItemWithID(32), shop.GetTutorialItemAtIndex(31));
    EXPECT_EQ(shop.GetTutorialItemWithID(-1), nullptr);
    EXPECT_EQ(shop.GetTutorialItemWithID(99), nullptr);
    // Valid indices are 0 to 44, so 45 is the first one past the end.
    EXPECT_EQ(shop.GetTutorialItemAtIndex(45), nullptr);
    EXPECT_EQ(shop.GetTutorialItemAtIndex(-1), nullptr);

    // A negative index moves nothing and still reports, so a waiting guide goes on.
    shop.ScrollToProduct(-3, [&completions] { ++completions; });
    // Checked without stepping a frame, so the callback has to run inside the call itself. The
    // frames after it confirm that no late scroll moves the row away.
    EXPECT_EQ(completions, 2);
    Step(60);
    EXPECT_TRUE(inView(31));
}

}  // namespace
