#include "game/utility/PopupManagerStack.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/framework/uimanager/Transition.h"
#include "game/utility/PopUpUtility.h"

namespace {
namespace ui = Vantor::UIManager::Runtime;
}  // namespace

void PopupManagerStack::Show(engine::Component& popup) {
    ui::Transition<>::Show(dynamic_cast<ui::IPopup&>(popup));
}

void PopupManagerStack::Hide(engine::Component& popup) {
    ui::Transition<>::Hide(dynamic_cast<ui::IPopup&>(popup));
}

bool PopupManagerStack::TryPeek(engine::Component*& popup) const {
    popup = nullptr;
    ui::PopupManager* manager = ui::PopupManager::Instance();
    ui::IPopup* top = nullptr;
    if (!manager || !manager->TryPeek(top) || !top) {
        return false;
    }
    popup = &ui::ComponentOf(*top);
    return true;
}

void PopupManagerStack::Install() {
    PopUpUtility::SetPopupStack(std::make_shared<PopupManagerStack>());
    ui::Transition<engine::Tween>::Show = [](ui::IPopup& popup) {
        return PopUpUtility::Show(ui::ComponentOf(popup));
    };
    ui::Transition<engine::Tween>::Hide = [](ui::IPopup& popup) {
        return PopUpUtility::Hide(ui::ComponentOf(popup));
    };
}
