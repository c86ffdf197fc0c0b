#include "game/framework/messages/Message.h"

namespace Fennick::Soft {

Message& Message::Instance() {
    if (!instance.Get()) {
        instance = std::unique_ptr<Message>(new Message());
    }
    return *instance.Get();
}

}  // namespace Fennick::Soft
