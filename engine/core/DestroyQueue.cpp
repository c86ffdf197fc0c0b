#include "engine/core/DestroyQueue.h"

namespace engine {

void DestroyQueue::Add(Object& object, double dueTime) {
    object.destroyPending_ = true;
    pending_.push_back({Ref<Object>(&object), dueTime});
}

void DestroyQueue::Process(double now) {
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        std::vector<Ref<Object>> due;
        std::erase_if(pending_, [&](const Pending& p) {
            if (!p.object) {
                return true;
            }
            if (p.dueTime <= now) {
                due.push_back(p.object);
                return true;
            }
            return false;
        });
        for (auto& object : due) {
            if (Object* alive = object.Get()) {
                alive->DestroyNow();
                destroyedAny = true;
            }
        }
    }
}

}  // namespace engine
