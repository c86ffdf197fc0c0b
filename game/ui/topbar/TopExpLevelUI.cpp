#include "game/ui/topbar/TopExpLevelUI.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ExpLevel.h"
#include "game/framework/messages/MessageShortcut.h"
#include "game/framework/services/Service.h"
#include "game/ui/topbar/TopBarScreens.h"

using Fennick::Soft::MessageShortcut;

void TopExpLevelUI::Awake() {
    if (btn) {
        btn->onClick.AddListener([] { TopBarScreens::OpenUpgradeShop(0); });
    }
    MessageShortcut::Sub<TopExpLevelUI, IOnExpValueChangeable>(this);
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    const int exp = saves && saves->PlayerSaveData ? saves->PlayerSaveData->GetCurrentExp() : 0;
    OnValueChange(exp, exp);
}

void TopExpLevelUI::OnDestroy() {
    MessageShortcut::UnSub<TopExpLevelUI, IOnExpValueChangeable>(this);
}

void TopExpLevelUI::OnValueChange(int before, int after) {
    const ExpLevel* levels = Database::Get<ExpLevel>();
    int beforeWithin = 0;
    int afterWithin = 0;
    const ExpLevelInfo* beforeRow = levels ? levels->GetLevel(before, beforeWithin) : nullptr;
    const ExpLevelInfo* afterRow = levels ? levels->GetLevel(after, afterWithin) : nullptr;
    const int level = afterRow ? afterRow->Level : 0;
    if (levelText) {
        levelText->SetText("Lvl. " + std::to_string(level));
    }
    if (expSlider) {
        // A level without an Exp reads as full rather than dividing by zero.
        const float fill = afterRow && afterRow->Exp > 0
                               ? static_cast<float>(afterWithin) / static_cast<float>(afterRow->Exp)
                               : 1.f;
        expSlider->SetValue(std::clamp(fill, 0.f, 1.f));
    }
    if (beforeRow && afterRow && beforeRow->Level < afterRow->Level) {
        TopBarScreens::ShowLevelUp(afterRow->Level);
    }
}
