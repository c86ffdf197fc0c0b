#pragma once

#include <concepts>
#include <typeindex>
#include <utility>

#include "game/framework/messages/Message.h"

namespace Fennick::Soft {

// Type-key chains in one call: the key is the callback interface T itself.
class MessageShortcut {
public:
    MessageShortcut() = delete;

    template <class K, class T>
    requires std::derived_from<K, T> && std::derived_from<K, Message::ICallback>
    static K* Sub(K* subscriber) {
        Message::Use<std::type_index>().With(subscriber).Sub(std::type_index(typeid(T)));
        return subscriber;
    }

    template <class K, class T>
    requires std::derived_from<K, T> && std::derived_from<K, Message::ICallback>
    static K* UnSub(K* subscriber) {
        Message::Use<std::type_index>().With(subscriber).UnSub(std::type_index(typeid(T)));
        return subscriber;
    }

    template <class K, class Call>
    static void Execute(Call&& call) {
        Message::Use<std::type_index>().Event(typeid(K)).template Execute<K>(std::forward<Call>(call));
    }
};

}  // namespace Fennick::Soft
