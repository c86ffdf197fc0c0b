#include "game/utility/UIClickWithSfx.h"

#include "game/utility/UXUtility.h"

void UIClickWithSfx::OnPointerDown(engine::PointerEventData&) {
    UXUtility::PlaySfx(kClickSound, 0.f, 1.f);
}
