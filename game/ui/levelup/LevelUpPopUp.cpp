/*
 * Opens the scene's level-up screen on a given level and fills it. ShowLevel stores the level
 * before showing, because OnEnable draws both the number and the unlock lines from the stored
 * value. OK plays a click and hides the screen.
 */
#include "game/ui/levelup/LevelUpPopUp.h"

#include <string>

#include "engine/core/GameObject.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"

DescriptionItem* LevelUpPopUp::FirstDescription() const {
    return descriptionItems.empty() ? nullptr : descriptionItems.front().Get();
}

engine::Tween LevelUpPopUp::ShowLevel(int level) {
    LevelUpPopUp* popup = Popups::leveluppopup.Popup();
    if (!popup) {
        return {};
    }
    if (popup->GetGameObject().ActiveSelf()) {
        // Already open: closed at once and opened again, so that it is stacked once and redraws.
        PopUpUtility::Hide(*popup);
    }
    popup->SetLevelToShow(level);
    return PopUpUtility::Show(*popup);
}

void LevelUpPopUp::Awake() {
    if (okBtn) {
        engine::Ref<LevelUpPopUp> self(this);
        // The listener holds a Ref and tests it, so a click after the screen is gone does nothing.
        okBtn->onClick.AddListener([self] {
            if (self) {
                self->OnOkClick();
            }
        });
    }
}

void LevelUpPopUp::OnEnable() {
    if (levelText) {
        levelText->SetText(std::to_string(levelToShow));
    }
    DrawDescriptions();
}

void LevelUpPopUp::DrawDescriptions() {
    // All items are hidden first because they are reused: going from four lines to two would
    // otherwise leave the last two showing.
    for (const engine::Ref<DescriptionItem>& item : descriptionItems) {
        if (item) {
            item->Deactive();
        }
    }
    const LevelAllDescription* entry =
        levelDescription ? levelDescription->GetLevelDescriptions(levelToShow) : nullptr;
    if (!entry) {
        return;
    }
    std::size_t next = 0;
    for (const LevelDescription& line : entry->levelDescriptions) {
        // Lines that outnumber the items are dropped, and an empty slot still uses up its line.
        if (next >= descriptionItems.size()) {
            break;
        }
        if (DescriptionItem* item = descriptionItems[next++].Get()) {
            item->Init(line.icon, line.description);
        }
    }
}

void LevelUpPopUp::OnOkClick() {
    UXUtility::PlaySfx(kClickSound);
    PopUpUtility::Hide(*this);
}
