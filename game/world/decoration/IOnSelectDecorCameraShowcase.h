#pragma once

#include <string>

#include "game/framework/messages/Message.h"
#include "game/world/decoration/DecorTypeEnum.h"

// Published by the decoration shop under "OnSelectDecorCameraShowcase": a section of `cam`'s
// category opened, or the shop hid (OnResetCamera).
class IOnSelectDecorCameraShowcase : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string OnSelectDecorCamEvent = "OnSelectDecorCameraShowcase";

    virtual void OnSelectDecorCameraShowcase(DecorTypeEnum cam) = 0;
    virtual void OnResetCamera() = 0;
};
