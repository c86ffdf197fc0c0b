#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Drags of any element as listener lists. It takes drags from everything above it.
class DragTrigger final : public UiBehaviour,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onDrag;
    UiEvent<PointerEventData&> onEndDrag;

    void OnBeginDrag(PointerEventData& eventData) override { onBeginDrag.Invoke(eventData); }
    void OnDrag(PointerEventData& eventData) override { onDrag.Invoke(eventData); }
    void OnEndDrag(PointerEventData& eventData) override { onEndDrag.Invoke(eventData); }
};

}  // namespace engine
