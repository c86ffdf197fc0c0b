#include "game/ui/controlpanel/InputComponent.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace {

engine::Task<void> WaitCooldown(double seconds, engine::CancellationToken token, bool& flag) {
    co_await engine::Delay(seconds, token);
    flag = false;
}

}  // namespace

void InputComponent::OnPointerDown(engine::PointerEventData&) {
    if (inClickCooldown) {
        return;
    }
    isClick = true;
    StartCooldown();
    if (holdable) {
        isHold = true;
    }
}

void InputComponent::OnPointerUp(engine::PointerEventData&) {
    if (holdable) {
        isHold = false;
    }
}

void InputComponent::Update() {
    if (boundKey == engine::Key::None) {
        return;
    }
    engine::PointerEventData data;
    data.pointerPress = &GetGameObject();
    // A key presses only a button a finger could press now: one not faded out of use.
    if (engine::Input::GetKeyDown(boundKey) && engine::UiSystem::GroupsAllowInteraction(GetGameObject())) {
        OnPointerDown(data);
    }
    // The lift always lands, so a hold never outlives the key.
    if (engine::Input::GetKeyUp(boundKey)) {
        OnPointerUp(data);
    }
}

void InputComponent::OnDisable() {
    EndCooldown();
}

void InputComponent::OnDestroy() {
    cooldown_.Cancel();
}

void InputComponent::StartCooldown() {
    inClickCooldown = true;
    cooldown_ = engine::CancellationTokenSource();
    // The routine is cancelled before this component goes (OnDisable, OnDestroy), so the flag it
    // writes is still alive whenever it resumes.
    WaitCooldown(clickCooldown, cooldown_.Token(), inClickCooldown).Forget();
}

void InputComponent::EndCooldown() {
    cooldown_.Cancel();
    inClickCooldown = false;
}
