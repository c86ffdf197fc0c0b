#include "game/tutorial/TutorialFirstGuideChecker.h"

#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialService.h"

void TutorialFirstGuideChecker::Awake() {
    auto* service = Vantor::Dravo::Runtime::Service::Get<TutorialService>();
    if (!service || service->IsPerformingTutorial() ||
        TutorialData::GetTutorial().IsContains(TutorialIndex::FirstGuide)) {
        return;
    }
    service->StartTutorial({service->GetDefaultParent(), TutorialIndex::FirstGuide});
}
