/*
 * Picks the image's sprite with the same jackpot test as the value tag, so both agree.
 */
#include "game/live/packs/JackpotChangeSpr.h"

#include "engine/ui/Image.h"
#include "game/live/packs/JackpotUtility.h"

void JackpotChangeSpr::OnJackpotDecor(float value) {
    if (targetImg) {
        targetImg->SetSprite(JackpotUtility::IsJackpotValue(value) ? jackpotSpr : normalSpr);
    }
}
