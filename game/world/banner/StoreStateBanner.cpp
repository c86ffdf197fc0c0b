#include "game/world/banner/StoreStateBanner.h"

#include "game/utility/UXUtility.h"
#include "game/world/banner/StoreStateBannerInteract.h"
#include "game/world/clock/GameClock.h"

std::type_index StoreStateBanner::InteractableType() const {
    return typeid(StoreStateBannerInteract);
}

void StoreStateBanner::Start() {
    GameClock* clock = GameClock::Instance();
    if (!clock) {
        Show(false);
        return;
    }
    const engine::Ref<StoreStateBanner> self(this);
    clock->AddTimeShiftListener(this, [self](DayState state) {
        if (self) {
            self->OnTimeShift(state);
        }
    });
    clock->AddDayStartListener(this, [self] {
        if (self) {
            self->Show(true);
        }
    });
    listening = true;
    Show(clock->IsStoreOpening());
}

void StoreStateBanner::OnDestroy() {
    if (GameClock* clock = GameClock::Instance(); clock && listening) {
        clock->RemoveTimeShiftListener(this);
        clock->RemoveDayStartListener(this);
    }
}

void StoreStateBanner::OnTimeShift(DayState state) {
    if (state == DayState::Night) {
        Show(false);
    }
}

void StoreStateBanner::Show(bool open) {
    if (storeStateBannerOpen) {
        storeStateBannerOpen->SetActive(open);
    }
    if (storeStateBannerClosed) {
        storeStateBannerClosed->SetActive(!open);
    }
}

void StoreStateBanner::OnInteract() {
    GameClock* clock = GameClock::Instance();
    if (!clock || clock->IsStoreOpening() || clock->GameTime().Hour() > LastOpeningHour) {
        return;
    }
    clock->StartNewDay();
    UXUtility::PlaySfx(OpenSound);
}
