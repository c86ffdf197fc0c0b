#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/uimanager/IInitializeOnCreated.h"
#include "game/framework/uimanager/ILocation.h"
#include "game/framework/uimanager/IPopupIdentity.h"
#include "game/framework/uimanager/Location.h"
#include "game/framework/uimanager/PopupManager.h"

namespace Vantor::UIManager::Runtime {

// The handle of one popup screen, T, whose template comes from `location`. The first access in a
// scene creates the screen, hidden and off the stack, under that scene's PopupManager; later
// accesses in the same scene return it.
template <class T>
class PopupIdentity : public IPopupIdentity {
public:
    explicit PopupIdentity(std::shared_ptr<const ILocation> location)
        : location(std::move(location)), key(Location::Generated(*this->location)) {}

    std::shared_ptr<const ILocation> location;
    std::string key;

    // Throws std::logic_error without a PopupManager, framework::InvalidConversionError when the
    // key holds a popup of another type, and std::runtime_error when the template is missing or has
    // no T at its root (nothing is registered then, so the next access tries again).
    T* Popup() {
        PopupManager& manager = PopupManager::Current();
        if (const auto found = manager.popups.find(key); found != manager.popups.end() && found->second) {
            IPopup* stored = found->second.Get();
            if (T* popup = dynamic_cast<T*>(stored)) {
                return popup;
            }
            throw framework::InvalidConversionError(engine::FullTypeName(std::type_index(typeid(*stored))),
                                                    engine::FullTypeName<T>());
        }
        T* popup = Create(location->LoadTemplate(), manager);
        manager.popups.insert_or_assign(key, engine::Ref<IPopup>::Of(popup, popup));
        return popup;
    }

    IPopup* GetPopup() override { return Popup(); }

private:
    T* Create(const engine::Prefab& popupTemplate, PopupManager& manager) const {
        if (!popupTemplate) {
            throw std::runtime_error("The popup template of '" + key + "' could not be loaded");
        }
        engine::GameObject* instance = nullptr;
        {
            // Deactivated before the batch lets anything of it run: created hidden, none of its
            // components awake until it is first shown.
            engine::ActivationBatch batch;
            instance = popupTemplate.Instantiate(&manager.GetTransform());
            if (instance) {
                instance->SetActive(false);
            }
        }
        if (!instance) {
            throw std::runtime_error("The popup template of '" + key + "' built nothing");
        }
        T* popup = instance->GetComponent<T>();
        if (!popup) {
            engine::Object::DestroyImmediate(instance);
            throw std::runtime_error("The popup template of '" + key + "' has no " +
                                     engine::FullTypeName<T>());
        }
        if (auto* initialize = dynamic_cast<IInitializeOnCreated*>(popup)) {
            initialize->OnInitialized();
        }
        return popup;
    }
};

}  // namespace Vantor::UIManager::Runtime
