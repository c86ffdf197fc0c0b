/*
 * Shows or hides the tag by the shared jackpot test and writes the multiplier into it.
 */
#include "game/live/packs/JackpotValueTag.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/live/packs/JackpotUtility.h"

void JackpotValueTag::Toggle(float jackpotValue) {
    const bool jackpot = JackpotUtility::IsJackpotValue(jackpotValue);
    GetGameObject().SetActive(jackpot);
    // A hidden tag keeps its old text until the next jackpot value replaces it.
    if (jackpot && valueText) {
        valueText->SetText(engine::NumberFormat::Composite("<size=150%>X{0}</size> VALUE", jackpotValue));
    }
}
