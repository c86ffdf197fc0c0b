/*
 * Listens for experience changes from Awake to OnDestroy and opens the level-up screen when the
 * new value belongs to a higher level.
 */
#include "game/ui/levelup/LevelUpOpener.h"

#include "game/data/records/PlayerSaveData.h"
#include "game/framework/messages/MessageShortcut.h"
#include "game/ui/levelup/LevelUpPopUp.h"

void LevelUpOpener::Awake() {
    Fennick::Soft::MessageShortcut::Sub<LevelUpOpener, IOnExpValueChangeable>(this);
}

void LevelUpOpener::OnDestroy() {
    Fennick::Soft::MessageShortcut::UnSub<LevelUpOpener, IOnExpValueChangeable>(this);
}

void LevelUpOpener::OnValueChange(int before, int after) {
    const int levelAfter = PlayerSaveData::LevelOfExp(after);
    // A gain within one level, or a loss, opens nothing.
    if (PlayerSaveData::LevelOfExp(before) < levelAfter) {
        LevelUpPopUp::ShowLevel(levelAfter);
    }
}
