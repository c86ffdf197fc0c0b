#include "game/tutorial/TutorialLevelUpChecker.h"

#include "engine/async/NextFrame.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ExpLevel.h"
#include "game/framework/messages/MessageShortcut.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialCheckPoint.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialService.h"

namespace {

// 0 without the level table.
int LevelOf(int exp) {
    const ExpLevel* levels = Database::Get<ExpLevel>();
    int leftover = 0;
    const ExpLevelInfo* row = levels ? levels->GetLevel(exp, leftover) : nullptr;
    return row ? row->Level : 0;
}

}  // namespace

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
    const int levelAfter = LevelOf(after);
    if (levelAfter > LevelOf(before) && levelAfter == TutorialCheckPoint::Level_UP_CheckPoint) {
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
