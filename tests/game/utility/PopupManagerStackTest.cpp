#include "engine/core/GameObject.h"
#include "game/framework/uimanager/PopupFixture.h"
#include "game/framework/uimanager/PopupIdentity.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"

namespace {

using popup_fixture::StackNames;

class PopupManagerStackTest : public popup_fixture::PopupWorld {
protected:
    PopupManagerStackTest() { PopupManagerStack::Install(); }
};

}  // namespace

TEST_F(PopupManagerStackTest, AnimatedShowAndHideGoThroughTheScenesPopupManager) {
    popup_fixture::RegisterScreen("Shelf", 10);
    popup_fixture::RegisterScreen("Price", 10);
    auto* shelf = popup_fixture::HandleFor("Shelf")->Popup();
    auto* price = popup_fixture::HandleFor("Price")->Popup();

    // The framework's slots now hold the animated steps.
    popup_fixture::ui::Transition<engine::Tween>::Show.Get()(*shelf);
    PopUpUtility::Show(*price);
    EXPECT_EQ(StackNames(*manager), (std::vector<std::string>{"Shelf", "Price"}));
    engine::Component* top = nullptr;
    ASSERT_TRUE(PopUpUtility::PopupStack()->TryPeek(top));
    EXPECT_EQ(top, price);
    EXPECT_EQ(popup_fixture::SortingOrderOf(*price), 20);

    PopUpUtility::Hide(*shelf);
    Step(30);
    EXPECT_EQ(StackNames(*manager), (std::vector<std::string>{"Price"}));
    EXPECT_FALSE(shelf->GetGameObject().ActiveSelf());
}
