#pragma once

// A catalogue entry for one popup screen: the template's resource path, and the screen itself,
// created on first use through the framework's PopupIdentity.

#include <exception>
#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "game/framework/uimanager/PopupIdentity.h"
#include "game/framework/uimanager/locations/ResourceLocation.h"

// What an entry knows without its screen type: the path, the registry key and whether a template
// is registered there.
class PopupHandleBase {
public:
    explicit PopupHandleBase(std::string path);
    virtual ~PopupHandleBase() = default;

    const std::string& Path() const { return location->location; }
    // The key the screen is registered under in a popup manager.
    std::string Key() const;
    bool IsRegistered() const;

protected:
    // Logs why the screen could not be had; the caller gets none.
    void LogUnavailable(const std::string& screenType, const std::exception& error) const;

    std::shared_ptr<const Vantor::UIManager::Runtime::Locations::ResourceLocation> location;
};

// The handle of screen T. T need only be complete where Popup is called, so the catalogue can name
// screens that are declared elsewhere.
template <class T>
class PopupHandle final : public PopupHandleBase {
public:
    using PopupHandleBase::PopupHandleBase;

    // The screen of the current scene, created hidden on the first call in a scene. Nullptr, with
    // the reason logged, when the scene has no popup manager, no template is registered at the
    // path or the template has no T at its root; the next call tries again.
    T* Popup() {
        try {
            return Identity().Popup();
        } catch (const std::exception& error) {
            LogUnavailable(engine::FullTypeName<T>(), error);
            return nullptr;
        }
    }

    Vantor::UIManager::Runtime::PopupIdentity<T>& Identity() {
        if (!identity) {
            identity = std::make_shared<Vantor::UIManager::Runtime::PopupIdentity<T>>(location);
        }
        return *identity;
    }

private:
    // A shared_ptr, so that the entry can be destroyed where T is incomplete.
    std::shared_ptr<Vantor::UIManager::Runtime::PopupIdentity<T>> identity;
};
