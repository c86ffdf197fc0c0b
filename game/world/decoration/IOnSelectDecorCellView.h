#pragma once

#include <string>
#include <typeindex>

#include "game/framework/messages/Message.h"
#include "game/world/decoration/DecorItemInfo.h"

// Published by the decoration shop under "OnSelectDecorCellView": a tapped entry to preview, or a
// closed section whose preview ends. info may be null.
class IOnSelectDecorCellView : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string OnSelectEvent = "OnSelectDecorCellView";

    virtual void OnSelectProduct(const DecorItemInfo* info) = 0;
    virtual void OnResetDecor(std::type_index type) = 0;
};
