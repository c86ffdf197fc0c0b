/*
 * Maps the lid callbacks onto one of two sprite keys, all through a single helper that tolerates
 * an unset image.
 */
#include "game/ui/controlpanel/OnOpenBoxChangeResponsor.h"

#include "engine/core/Log.h"

using Fennick::Soft::Message;

void OnOpenBoxChangeResponsor::Awake() {
    Message::Use<std::string>().With(this).Sub(BoxStateChanged);
}

void OnOpenBoxChangeResponsor::OnDestroy() {
    Message::Use<std::string>().With(this).UnSub(BoxStateChanged);
}

void OnOpenBoxChangeResponsor::OnInitState(bool opened) {
    Show(opened ? openSprite : closedSprite);
}

void OnOpenBoxChangeResponsor::OnOpen() {
    Show(openSprite);
}

void OnOpenBoxChangeResponsor::OnClose() {
    Show(closedSprite);
}

void OnOpenBoxChangeResponsor::Show(const std::string& sprite) {
    // Without an image the change is logged and dropped, not kept, so an image assigned later
    // waits for the next callback.
    if (!btnBoxStateImg) {
        engine::Log::Warning("OnOpenBoxChangeResponsor '" + Name() + "' has no button image");
        return;
    }
    btnBoxStateImg->SetSprite(sprite);
}
