#pragma once

#include "game/framework/messages/Message.h"
#include "game/framework/messages/MessageShortcut.h"

// A listener of one currency, and as a type the message key of its changes. Listeners subscribe with
// Fennick::Soft::MessageShortcut::Sub<Listener, IValueChangeable<T>>(this).
template <class T>
class IValueChangeable : public virtual Fennick::Soft::Message::ICallback {
public:
    virtual void OnValueChange(T before, T after) = 0;

    // Tells every subscriber, synchronously and in subscription order.
    static void Publish(T before, T after) {
        Fennick::Soft::MessageShortcut::Execute<IValueChangeable<T>>(
            [&](IValueChangeable<T>& listener) { listener.OnValueChange(before, after); });
    }
};
