#include "game/tutorial/TutorialFirstCustomersChecker.h"

#include "engine/async/NextPhysicsStep.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialService.h"

void TutorialFirstCustomersChecker::Start() {
    CheckAfterPhysicsStep().Forget();
}

engine::Task<void> TutorialFirstCustomersChecker::CheckAfterPhysicsStep() {
    co_await engine::NextPhysicsStep(GetDestroyCancellationToken());
    auto* service = Vantor::Dravo::Runtime::Service::Get<TutorialService>();
    if (!service || service->IsPerformingTutorial()) {
        co_return;
    }
    const Tutorial progress = TutorialData::GetTutorial();
    if (progress.IsContains(TutorialIndex::CheckOutCustomers) ||
        !progress.IsContains(TutorialIndex::FirstGuide)) {
        co_return;
    }
    service->StartTutorial({service->GetDefaultParent(), TutorialIndex::CheckOutCustomers});
}
