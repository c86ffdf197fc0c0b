#pragma once

namespace Vantor::Core::Runtime {

// Callbacks with no, one, three or four arguments: ICallbackHandler<>, <T>, <T0, T1, T2> and
// <T0, T1, T2, T3>. There is no two-argument form.
template <class... T>
class ICallbackHandler;

template <>
class ICallbackHandler<> {
public:
    virtual ~ICallbackHandler() = default;
    virtual void Call() = 0;
};

template <class T>
class ICallbackHandler<T> {
public:
    virtual ~ICallbackHandler() = default;
    virtual void Call(T message) = 0;
};

template <class T0, class T1, class T2>
class ICallbackHandler<T0, T1, T2> {
public:
    virtual ~ICallbackHandler() = default;
    virtual void Call(T0 message_0, T1 message_1, T2 message_2) = 0;
};

template <class T0, class T1, class T2, class T3>
class ICallbackHandler<T0, T1, T2, T3> {
public:
    virtual ~ICallbackHandler() = default;
    virtual void Call(T0 message_0, T1 message_1, T2 message_2, T3 message_3) = 0;
};

}  // namespace Vantor::Core::Runtime
