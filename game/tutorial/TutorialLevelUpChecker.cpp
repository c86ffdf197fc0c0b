#include "game/tutorial/TutorialLevelUpChecker.h"

#include "engine/async/NextFrame.h"
#include "game/data/SaveDataService.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/framework/messages/MessageShortcut.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialCheckPoint.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialService.h"

void TutorialLevelUpChecker::Awake() {
    using Vantor::Dravo::Runtime::Service;
    auto* service = Service::Get<TutorialService>();
    auto* saves = Service::Get<SaveDataService>();
    if (!service || !saves || !saves->PlayerSaveData || service->IsPerformingTutorial() ||
        TutorialData::GetTutorial().IsContains(TutorialIndex::LevelUp)) {
        return;
    }
    if (saves->PlayerSaveData->GetCurrentLevel() > TutorialCheckPoint::Level_UP_CheckPoint) {
        return;
    }
    subcribedCheck = true;
    Fennick::Soft::MessageShortcut::Sub<TutorialLevelUpChecker, IOnExpValueChangeable>(this);
}

void TutorialLevelUpChecker::OnDestroy() {
    if (subcribedCheck) {
        Fennick::Soft::MessageShortcut::UnSub<TutorialLevelUpChecker, IOnExpValueChangeable>(this);
    }
}

void TutorialLevelUpChecker::OnValueChange(int before, int after) {
    const int levelAfter = PlayerSaveData::LevelOfExp(after);
    if (levelAfter > PlayerSaveData::LevelOfExp(before) &&
        levelAfter == TutorialCheckPoint::Level_UP_CheckPoint) {
        StartNextFrame().Forget();
    }
}

engine::Task<void> TutorialLevelUpChecker::StartNextFrame() {
    co_await engine::NextFrame(GetDestroyCancellationToken());
    auto* service = Vantor::Dravo::Runtime::Service::Get<TutorialService>();
    if (service) {
        service->StartTutorial({service->GetDefaultParent(), TutorialIndex::LevelUp});
    }
}
