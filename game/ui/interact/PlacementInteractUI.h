#pragma once

// The common body of the two furniture placement panels: rotate left and right, place, sell and
// cancel, wired to the action only while the panel is bound, and the store's floor grid shown
// meanwhile.

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/interact/PatternInteract.h"
#include "game/world/furniture/IStoreSpawner.h"
#include "game/world/interact/IMovableObject.h"

template <class TAction>
class PlacementInteractUI : public PatternInteract<IMovableObject, TAction> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> rotateLeftButton;
    engine::Ref<engine::Button> rotateRightButton;
    engine::Ref<engine::Button> placeButton;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Button> cancelButton;

    // Puts the object down when it may stand where it is; otherwise nothing happens.
    virtual void Place() = 0;
    // Selling furniture is not offered.
    void Sell() {}

    void Awake() override { ShowPanel(false); }

protected:
    void OnBind() override {
        ShowPanel(true);
        RemoveHandlers();
        Add(rotateLeftButton, [this] {
            if (this->UserAction()) {
                this->UserAction()->RotateLeft();
            }
        });
        Add(rotateRightButton, [this] {
            if (this->UserAction()) {
                this->UserAction()->RotateRight();
            }
        });
        Add(placeButton, [this] { Place(); });
        Add(sellButton, [this] { Sell(); });
        Add(cancelButton, [this] {
            if (this->UserAction()) {
                this->UserAction()->Cancel();
            }
        });
        IStoreSpawner::ShowFloorGrid(true);
    }
    void OnRealease() override {
        ShowPanel(false);
        RemoveHandlers();
        IStoreSpawner::ShowFloorGrid(false);
    }
    void ShowPanel(bool show) {
        if (panel) {
            panel->SetActive(show);
        }
    }

private:
    template <class F>
    void Add(const engine::Ref<engine::Button>& button, F handler) {
        if (button) {
            handlers.emplace_back(button, button->onClick.AddListener(std::move(handler)));
        }
    }
    void RemoveHandlers() {
        for (auto& [button, id] : handlers) {
            if (button) {
                button->onClick.RemoveListener(id);
            }
        }
        handlers.clear();
    }

    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiListenerId>> handlers;
};
