#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/GameTestWorld.h"
#include "game/framework/uimanager/IInitializeOnCreated.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/framework/uimanager/Layer.h"
#include "game/framework/uimanager/LayerManager.h"
#include "game/framework/uimanager/PopupIdentity.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/framework/uimanager/Transition.h"
#include "game/framework/uimanager/locations/ResourceLocation.h"

namespace popup_fixture {

namespace ui = Vantor::UIManager::Runtime;

// A screen that counts its creation call and its first activation.
class TestPopup : public engine::Component, public ui::IPopup, public ui::IInitializeOnCreated {
public:
    int initialized = 0;
    bool awoken = false;
    void OnInitialized() override { ++initialized; }
    void Awake() override { awoken = true; }
};

class OtherPopup : public engine::Component, public ui::IPopup {};

// A screen object: its canvas, its layer of `range` orders, extra canvases at `relative` orders.
inline engine::GameObject* BuildScreen(const std::string& name, engine::Transform* parent, int range,
                                       const std::vector<int>& relative = {}) {
    auto* root = engine::GameObject::Create(name, parent);
    root->AddComponent<engine::Canvas>();
    auto* layer = root->AddComponent<ui::Layer>();
    layer->orderRange = range;
    for (std::size_t i = 0; i < relative.size(); ++i) {
        auto* extra = engine::GameObject::Create(name + " extra", &root->GetTransform());
        layer->otherCanvas.emplace_back(extra->AddComponent<engine::Canvas>());
        layer->ordersRelative.push_back(relative[i]);
    }
    root->AddComponent<TestPopup>();
    return root;
}

inline void RegisterScreen(const std::string& path, int range, std::vector<int> relative = {}) {
    engine::Resources::Register(path, [path, range, relative](engine::Transform* parent) {
        return BuildScreen(path, parent, range, relative);
    });
}

inline void Relayer(ui::IPopup&) {
    ui::LayerManager::Apply(ui::PopupManager::Current());
}

inline int SortingOrderOf(const engine::Component& popup) {
    return popup.GetComponent<engine::Canvas>()->SortingOrder();
}

inline std::vector<std::string> StackNames(const ui::PopupManager& manager) {
    std::vector<std::string> names;
    for (engine::GameObject* object : manager) {
        names.push_back(object->Name());
    }
    return names;
}

using Handle = ui::PopupIdentity<TestPopup>;

inline std::shared_ptr<Handle> HandleFor(const std::string& path) {
    return std::make_shared<Handle>(std::make_shared<ui::Locations::ResourceLocation>(path));
}

// A loaded scene with a popup manager, and the game's start-up settings: base order and spacing 5,
// re-layering after every push.
class PopupWorld : public testing_support::GameTestWorld {
protected:
    PopupWorld() {
        ui::LayerManager::DefaultOrder = 5;
        ui::LayerManager::LayerSpacing = 5;
        ui::Transition<>::OnAfterPushToStack += &Relayer;
        manager = engine::GameObject::Create("[Popups]")->AddComponent<ui::PopupManager>();
    }

    ui::PopupManager* manager = nullptr;
};

}  // namespace popup_fixture
