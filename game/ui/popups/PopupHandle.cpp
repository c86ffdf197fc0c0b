/*
 * Implements the part of a popup handle that needs no screen type, all of it derived from the
 * stored resource location.
 */
#include "game/ui/popups/PopupHandle.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/framework/uimanager/Location.h"

PopupHandleBase::PopupHandleBase(std::string path)
    : location(std::make_shared<Vantor::UIManager::Runtime::Locations::ResourceLocation>(std::move(path))) {}

std::string PopupHandleBase::Key() const {
    return Vantor::UIManager::Runtime::Location::Generated(*location);
}

bool PopupHandleBase::IsRegistered() const {
    return static_cast<bool>(engine::Resources::Load(Path()));
}

// PopupHandle::Popup calls this from its catch block; IsRegistered separates a missing template
// from other failures, such as a scene without a popup manager.
void PopupHandleBase::LogUnavailable(const std::string& screenType, const std::exception& error) const {
    engine::Log::Error("Popups: the screen " + screenType + " at '" + Path() + "' is not available" +
                       (IsRegistered() ? "" : " (no template is registered there)") + ": " + error.what());
}
