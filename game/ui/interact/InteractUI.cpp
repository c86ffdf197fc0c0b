/*
 * Finds a prompt pattern by the class an action names and takes it through entry step, binding and
 * release. activePattern changes only after Bind returns, so a cancelled or failed opening leaves
 * the earlier pattern recorded there.
 */
#include "game/ui/interact/InteractUI.h"

#include <typeindex>

#include "engine/core/OperationCanceled.h"
#include "engine/core/Ref.h"

InteractUI::Pattern InteractUI::Find(const IInteractAction<>& action) const {
    const std::type_index wanted = action.UIType();
    for (const Pattern& pattern : patternInteract) {
        // The exact class: a pattern derived from the one asked for does not answer.
        if (!pattern) {
            continue;
        }
        // typeid yields the object's actual class only through a reference to a polymorphic type,
        // hence the dereference first.
        const IPatternInteract<>& candidate = *pattern.Get();
        if (std::type_index(typeid(candidate)) == wanted) {
            return pattern;
        }
    }
    return {};
}

IPatternInteract<>* InteractUI::FindInteract(const IInteractAction<>& action) const {
    return Find(action).Get();
}

engine::Task<void> InteractUI::OpenInteract(IInteractable& model, IInteractAction<>& action,
                                            engine::CancellationToken cancel) {
    const Pattern pattern = Find(action);
    // With no matching pattern the task completes normally and binds nothing.
    if (!pattern) {
        co_return;
    }
    const engine::Ref<InteractUI> self(this);
    // Carries the cancellation past the lifetime check below, so CancelActive is not called on a
    // pattern that has gone.
    bool cancelled = false;
    try {
        co_await pattern->ActivePattern(cancel);
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    }
    // The scene may have gone while the entry step ran; then nothing is left to bind or undo.
    if (!self || !pattern) {
        co_return;
    }
    if (cancelled) {
        pattern->CancelActive();
        co_return;
    }
    pattern->Bind(model, action);
    activePattern = pattern;
}

void InteractUI::ReturnDefaultUI() {
    if (IPatternInteract<>* pattern = activePattern.Get()) {
        // The pattern stays recorded, so a second call releases it again and relies on Realease
        // being harmless when idle.
        pattern->Realease();
    }
}

void InteractUI::OnBeforeSerialize() {
    Sarnel::Serialization::Entry<>::Serialize(m_patternInteract, patternInteract);
}

void InteractUI::OnAfterDeserialize() {
    Sarnel::Serialization::Entry<>::Deserialize(m_patternInteract, patternInteract);
}
