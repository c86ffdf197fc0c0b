#pragma once

// The scene's holder of the prompt patterns: before an interaction starts it finds the pattern the
// action asks for, runs its entry step and binds it to the object and the action; when the
// interaction ends it takes the pattern down again.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/framework/serialization/Element.h"
#include "game/framework/serialization/Entry.h"
#include "game/ui/interact/IPatternInteract.h"
#include "game/utility/MonoSingleton.h"
#include "game/world/interact/IInteractUI.h"

class InteractUI : public MonoSingleton<InteractUI>, public IInteractUI {
public:
    using Pattern = Sarnel::Serialization::Element<IPatternInteract<>>;

    // The prompt patterns of the scene, in the order they are searched.
    std::vector<Pattern> patternInteract;

    InteractUI() = default;
    explicit InteractUI(std::vector<Pattern> patterns) : patternInteract(std::move(patterns)) {}

    // Never ends cancelled: a cancelled entry step is undone (CancelActive) and nothing is bound.
    // Any other failure of the entry step or of Bind reaches the caller.
    engine::Task<void> OpenInteract(IInteractable& model, IInteractAction<>& action,
                                    engine::CancellationToken cancel) override;
    void ReturnDefaultUI() override;

    // The first pattern whose exact class is the one the action names; nullptr when none.
    IPatternInteract<>* FindInteract(const IInteractAction<>& action) const;
    // The pattern bound last, kept after its release; nullptr before the first bind.
    IPatternInteract<>* GetActivePattern() const { return activePattern.Get(); }

    // The engine's serialization hooks, over the stored shadow m_patternInteract.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    Pattern Find(const IInteractAction<>& action) const;

    Pattern activePattern;
    std::vector<std::unique_ptr<Sarnel::Serialization::Entry<IPatternInteract<>>>> m_patternInteract;
};
