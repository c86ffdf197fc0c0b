#pragma once

// The base of the editor ad services: a component whose object is the template of an overlay that
// stands in for a real ad. The overlay of each service type is made once, from whichever object of
// that type asks first, and survives scene loads.

#include <stdexcept>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "game/framework/statics/StaticSlot.h"

namespace Vantor::Dravo::Runtime::Ads {

template <class T>
class EditorAds : public engine::Component {
public:
    // The overlay of service type T, created hidden on first use. Throws std::logic_error when this
    // object's template builds no T at its root.
    T& Instance() {
        if (!instance.Get()) {
            engine::GameObject* clone = overlay.Instantiate();
            T* service = clone ? clone->GetComponent<T>() : nullptr;
            if (!service) {
                if (clone) {
                    engine::Object::Destroy(clone);
                }
                throw std::logic_error("the overlay template '" + overlay.Key() + "' builds no " +
                                       engine::FullTypeName<T>());
            }
            clone->SetActive(false);
            engine::Object::DontDestroyOnLoad(clone);
            instance = engine::Ref<T>(service);
        }
        return *instance.Get().Get();
    }

    const engine::Prefab& OverlayTemplate() const { return overlay; }

protected:
    // `overlayTemplate` builds the object this component sits on.
    explicit EditorAds(engine::Prefab overlayTemplate) : overlay(std::move(overlayTemplate)) {}

    void ShowOverlay() { Instance().GetGameObject().SetActive(true); }
    void HideOverlay() {
        if (T* shown = instance.Get().Get()) {
            shown->GetGameObject().SetActive(false);
        }
    }

    static constinit inline framework::StaticSlot<engine::Ref<T>> instance;

private:
    engine::Prefab overlay;
};

}  // namespace Vantor::Dravo::Runtime::Ads
