/*
 * Polls the latched button presses while a carton box is bound and turns them into carry actions.
 * Binding enables the component and shows its buttons, and release does the reverse, so Update
 * works only between the two. Each handled press is consumed, because it would otherwise stay
 * latched and fire again on the next frame. Opening the blind-box screen instead runs as a
 * coroutine across several frames, with a token source that OnDestroy cancels.
 */
#include "game/ui/interact/CartonBoxInteractUI.h"

#include <vector>

#include "engine/async/NextFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "game/ui/openblindbox/OpenBlindBoxPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopUpUtility.h"

namespace {

bool Clicked(const engine::Ref<InputComponent>& button) {
    return button && button->IsClick();
}

void Consume(const engine::Ref<InputComponent>& button) {
    if (button) {
        button->ProcessDone();
    }
}

void SetShown(const engine::Ref<InputComponent>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

// False both when no popup is open and when the top one is of another class, so either case ends
// the wait in OpenBlindBox.
bool BlindBoxScreenOnTop() {
    engine::Component* top = nullptr;
    return PopUpUtility::GetPopUpAtTop(top) && dynamic_cast<OpenBlindBoxPopUp*>(top);
}

}  // namespace

void CartonBoxInteractUI::Awake() {
    // Keeps Update from running until OnBind enables the component.
    SetEnabled(false);
}

void CartonBoxInteractUI::OnBind() {
    ActiveButton(true);
    SetEnabled(true);
}

void CartonBoxInteractUI::OnRealease() {
    SetEnabled(false);
    ActiveButton(false);
}

void CartonBoxInteractUI::OnDestroy() {
    if (cancellationTokenSourceOnDestroy) {
        cancellationTokenSourceOnDestroy->Cancel();
    }
}

bool CartonBoxInteractUI::HasUnopenedBlindBox() const {
    CartonBox* box = InteractModel();
    std::vector<IBlindBox*> boxes;
    // The list is filled only because the call asks for one; the answer is its return value, and
    // false when no box is bound.
    return box && box->TryGetAllBlindBoxes(boxes);
}

void CartonBoxInteractUI::ShowBlindBoxButton(bool shown) {
    SetShown(OpenBlindBoxBtn, shown);
}

void CartonBoxInteractUI::ActiveButton(bool active) {
    SetShown(ThrowButton, active);
    SetShown(DropButton, active);
    ShowBlindBoxButton(active && HasUnopenedBlindBox());
}

void CartonBoxInteractUI::Update() {
    if (!InteractModel() || !UserAction()) {
        return;
    }
    if (Clicked(OpenBlindBoxBtn)) {
        OpenBlindBox().Forget();
        Consume(OpenBlindBoxBtn);
    }
    // Throwing or dropping ends the carry and releases this prompt at once, so a later button of
    // the same frame finds no action.
    if (Clicked(ThrowButton)) {
        if (CartonBoxInteract* action = UserAction()) {
            action->ThrowBox();
        }
        Consume(ThrowButton);
    }
    if (Clicked(DropButton)) {
        if (CartonBoxInteract* action = UserAction()) {
            action->DropBox();
        }
        Consume(DropButton);
    }
    if (Clicked(HandButton)) {
        if (CartonBoxInteract* action = UserAction()) {
            action->DoAction();
        }
        Consume(HandButton);
    }
    // Repeated on each frame with a bound box, so the button goes away once the last unopened
    // blind box is gone.
    if (InteractModel()) {
        ShowBlindBoxButton(HasUnopenedBlindBox());
    }
}

engine::Task<void> CartonBoxInteractUI::OpenBlindBox() {
    const engine::Ref<CartonBoxInteractUI> self(this);
    cancellationTokenSourceOnDestroy = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = cancellationTokenSourceOnDestroy->Token();
    OpenBlindBoxPopUp* screen = Popups::openblindboxpopup.Popup();
    if (!screen) {
        co_return;
    }
    PopUpUtility::Show(*screen);
    OpenBlindBoxPopUp* shown = co_await PopUpUtility::WaitForPopUpAtTop<OpenBlindBoxPopUp>();
    // The wait above takes no token, so destruction during it is noticed through this reference,
    // not as a cancellation.
    if (!self) {
        co_return;
    }
    co_await engine::NextFrame(token);
    // Read only after the waits, since the box may have been released meanwhile; the screen then
    // gets an empty reference.
    CartonBox* box = InteractModel();
    shown->SetTargetCartonBox(box ? engine::Ref<IBlindBoxCarton>::Of(box, box)
                                  : engine::Ref<IBlindBoxCarton>());
    co_await engine::WaitUntil([] { return !BlindBoxScreenOnTop(); }, token);
    if (InteractModel()) {
        ShowBlindBoxButton(HasUnopenedBlindBox());
    }
    cancellationTokenSourceOnDestroy.reset();
}
