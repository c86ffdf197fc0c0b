#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Press, release and click of any element as listener lists, for code with no component of its own
// there. Drags are in DragTrigger, so a pressable element inside a scroll view still lets it scroll.
class EventTrigger final : public UiBehaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    UiEvent<PointerEventData&> onPointerDown;
    UiEvent<PointerEventData&> onPointerUp;
    UiEvent<PointerEventData&> onPointerClick;

    void OnPointerDown(PointerEventData& eventData) override { onPointerDown.Invoke(eventData); }
    void OnPointerUp(PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
    void OnPointerClick(PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }
};

}  // namespace engine
