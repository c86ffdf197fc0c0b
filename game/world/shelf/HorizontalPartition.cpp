/*
 * Searches a level's slots from opposite ends: the first empty one from the front to stock, the
 * last occupied one from the back to take. A gap in the middle is therefore refilled first, and
 * null slots are skipped.
 */
#include "game/world/shelf/HorizontalPartition.h"

PartitionSlot* HorizontalPartition::GetAvailableSlot() const {
    for (const auto& slot : slots) {
        if (slot && slot->IsSlotEmpty()) {
            return slot.Get();
        }
    }
    return nullptr;
}

bool HorizontalPartition::AvailableGoods() const {
    for (const auto& slot : slots) {
        if (slot && !slot->IsSlotEmpty()) {
            return true;
        }
    }
    return false;
}

IGoods* HorizontalPartition::PopGoods() {
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (*slot && !(*slot)->IsSlotEmpty()) {
            // The pointer is read before Release clears the slot's reference; the goods object
            // itself is not destroyed and passes to the caller.
            IGoods* goods = (*slot)->HoldingGood();
            (*slot)->Release();
            return goods;
        }
    }
    return nullptr;
}

void HorizontalPartition::EnableHighlight(bool enable) {
    for (const auto& render : HoverRenders) {
        if (render) {
            render->SetActive(enable);
        }
    }
}
