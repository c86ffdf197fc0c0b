#pragma once

// The common body of the prompt patterns: a scene component holding its typed object and action,
// with a one-frame entry step. A pattern shows its buttons in OnBind and hides them in OnRealease.

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/ui/interact/IPatternInteract.h"

template <class TModel, class TAction>
class PatternInteract : public engine::Component, public IPatternInteract<TModel, TAction> {
public:
    TModel* InteractModel() const override { return model_; }
    void SetInteractModel(TModel* model) override { model_ = model; }
    TAction* UserAction() const override { return action_; }
    void SetUserAction(TAction* action) override { action_ = action; }

    // One frame; the token is not observed.
    engine::Task<void> ActivePattern(engine::CancellationToken) override { co_await engine::NextFrame(); }
    void CancelActive() override {}

    void Bind(IInteractable& model, IInteractAction<>& action) override {
        if (auto* typed = dynamic_cast<TModel*>(&model)) {
            model_ = typed;
        }
        if (auto* typed = dynamic_cast<TAction*>(&action)) {
            action_ = typed;
        }
        OnBind();
    }
    void Realease() override {
        model_ = nullptr;
        action_ = nullptr;
        OnRealease();
    }

protected:
    virtual void OnBind() {}
    virtual void OnRealease() {}

private:
    TModel* model_ = nullptr;
    TAction* action_ = nullptr;
};
