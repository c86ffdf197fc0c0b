#pragma once

// Shows the open or the closed picture on the box-state button as the carried box's lid changes
// ("BoxStateChanged").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/world/interact/IOnOpenBoxHUDChange.h"

class OnOpenBoxChangeResponsor : public engine::Component, public IOnOpenBoxHUDChange {
public:
    engine::Ref<engine::Image> btnBoxStateImg;
    // Sprite keys.
    std::string openSprite;
    std::string closedSprite;

    void OnInitState(bool opened) override;
    void OnOpen() override;
    void OnClose() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::string& sprite);
};
