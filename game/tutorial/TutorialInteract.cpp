#include "game/tutorial/TutorialInteract.h"

void TutorialInteract::OnPointerClick(engine::PointerEventData&) {
    if (onClickInteract) {
        // A copy: the action may clear or replace the field while it runs.
        std::function<void()> action = onClickInteract;
        action();
    }
}
