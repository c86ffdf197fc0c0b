#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/messages/DuplicateSubscriptionError.h"
#include "game/framework/messages/SubscriberListModifiedError.h"
#include "game/framework/statics/StaticSlot.h"

namespace Fennick::Soft {

// The publish/subscribe hub. One dispatcher per key type (Use<std::string>() for string keys,
// Use<std::type_index>() for the callback interface itself as key); delivery is synchronous, in
// subscription order.
//
// Subscribers: a subscriber that is an engine object (a component) is watched, not owned: once it is
// destroyed it is never called again and its subscriptions are dropped. Any other subscriber must
// unsubscribe before it is freed.
class Message {
public:
    // The marker of every subscriber and every callback interface. Callback interfaces derive from it
    // virtually (`class IOnX : public virtual Message::ICallback`), so that a class implementing several
    // of them is one ICallback.
    class ICallback {
    public:
        virtual ~ICallback() = default;
    };

    class IDispatcher {
    public:
        virtual ~IDispatcher() = default;
        virtual void Clean() = 0;
    };

    template <class T>
    using Invoke = std::function<void(T&)>;

    template <class T>
    class Dispatcher;

    // The dispatcher of key type T with its chain state cleared. A chain is valid until the next
    // Use of the same key type.
    template <class T>
    static Dispatcher<T>& Use();

    template <class T>
    static std::type_index CreatedBy() {
        return typeid(T);
    }

private:
    Message() = default;
    static Message& Instance();

    std::unordered_map<std::type_index, std::unique_ptr<IDispatcher>> _dispatchers;

    static constinit inline framework::StaticSlot<std::unique_ptr<Message>> instance;
};

template <class T>
class Message::Dispatcher final : public Message::IDispatcher {
public:
    // An ordering of subscribers for one delivery: negative when x goes first. keyComparer is the key
    // being delivered, set before the sort.
    class Comparer {
    public:
        virtual ~Comparer() = default;
        virtual int Compare(ICallback* x, ICallback* y) const = 0;
        T keyComparer{};
    };

    Dispatcher& With(ICallback* subscriber) {
        _context = subscriber;
        return *this;
    }
    Dispatcher& Event(T key) {
        _key = std::move(key);
        return *this;
    }
    // Sorts the key's subscribers, in place and for good, at the next Execute.
    Dispatcher& OrderBy(Comparer& comparer) {
        _comparer = &comparer;
        return *this;
    }

    // Throws DuplicateSubscriptionError at a key the subscriber already has; the keys after it are
    // left alone.
    template <class... Keys>
    requires(std::convertible_to<const Keys&, T>&&...) Dispatcher& Sub(const Keys&... keys) {
        (SubOne(T(keys)), ...);
        return *this;
    }
    template <class... Keys>
    requires(std::convertible_to<const Keys&, T>&&...) Dispatcher& UnSub(const Keys&... keys) {
        (UnSubOne(T(keys)), ...);
        return *this;
    }

    // Calls `call` with each subscriber of the Event key, seen as TCallback. A subscriber that is not
    // a TCallback throws framework::InvalidConversionError at its turn; a subscriber that changes this
    // key's list from its callback stops the delivery with SubscriberListModifiedError. Errors reach
    // the caller and the subscribers after them are not called.
    template <class TCallback, class Call>
    requires std::invocable<Call&, TCallback&>
    void Execute(Call&& call) {
        if (!_key) {
            throw std::logic_error("Message: Execute without an Event key");
        }
        // A callback may start chains of its own; this delivery keeps what it was given.
        const T key = *_key;
        Comparer* comparer = _comparer;
        Subscribers* found = Existing(key);
        if (!found) {
            return;
        }
        Subscribers& subscribers = *found;
        if (comparer) {
            comparer->keyComparer = key;
            std::stable_sort(subscribers.list.begin(), subscribers.list.end(),
                             [comparer](const Subscriber& a, const Subscriber& b) {
                                 return comparer->Compare(a.Get(), b.Get()) < 0;
                             });
            ++subscribers.version;
        }
        const std::uint64_t version = subscribers.version;
        ++subscribers.delivering;
        const DeliveryScope scope{subscribers.delivering};
        // By index: a nested subscription elsewhere may move this list, and is caught just below.
        for (std::size_t i = 0; i < subscribers.list.size(); ++i) {
            if (ICallback* subscriber = subscribers.list[i].Get()) {
                auto* callback = dynamic_cast<TCallback*>(subscriber);
                if (!callback) {
                    throw framework::InvalidConversionError(engine::FullTypeName(typeid(*subscriber)),
                                                            engine::FullTypeName<TCallback>());
                }
                call(*callback);
            }
            if (subscribers.version != version) {
                throw SubscriberListModifiedError(KeyText(key));
            }
        }
    }

    void Clean() override {
        _context = nullptr;
        _key.reset();
        _comparer = nullptr;
    }

private:
    struct Subscriber {
        ICallback* callback;
        // Set for an engine object: empty once it is destroyed.
        std::shared_ptr<engine::ObjectLife> life;

        ICallback* Get() const { return !life || life->object ? callback : nullptr; }
    };
    struct Subscribers {
        std::vector<Subscriber> list;
        std::uint64_t version = 0;
        int delivering = 0;
    };
    struct DeliveryScope {
        int& delivering;
        ~DeliveryScope() { --delivering; }
    };

    ICallback* Context() const {
        if (!_context) {
            throw std::logic_error("Message: Sub or UnSub without a subscriber (With)");
        }
        return _context;
    }

    void SubOne(const T& key) {
        ICallback* subscriber = Context();
        Subscribers& subscribers = _message[key];
        Prune(subscribers);
        for (const Subscriber& existing : subscribers.list) {
            if (existing.Get() == subscriber) {
                throw DuplicateSubscriptionError(engine::FullTypeName(typeid(*subscriber)), KeyText(key));
            }
        }
        auto* object = dynamic_cast<engine::Object*>(subscriber);
        subscribers.list.push_back(Subscriber{subscriber, object ? object->Life() : nullptr});
        ++subscribers.version;
    }

    void UnSubOne(const T& key) {
        ICallback* subscriber = Context();
        Subscribers* subscribers = Existing(key);
        if (!subscribers) {
            return;
        }
        const auto it = std::find_if(subscribers->list.begin(), subscribers->list.end(),
                                     [subscriber](const Subscriber& s) { return s.Get() == subscriber; });
        if (it != subscribers->list.end()) {
            subscribers->list.erase(it);
            ++subscribers->version;
        }
    }

    // The key's subscribers, if it ever had any.
    Subscribers* Existing(const T& key) {
        const auto found = _message.find(key);
        if (found == _message.end()) {
            return nullptr;
        }
        Prune(found->second);
        return &found->second;
    }

    // Drops destroyed engine objects; never while the list is being walked.
    static void Prune(Subscribers& subscribers) {
        if (subscribers.delivering == 0) {
            std::erase_if(subscribers.list, [](const Subscriber& s) { return s.Get() == nullptr; });
        }
    }

    static std::string KeyText(const T& key) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_same_v<T, std::type_index>) {
            return engine::FullTypeName(key);
        } else {
            return std::to_string(key);
        }
    }

    std::unordered_map<T, Subscribers> _message;
    ICallback* _context = nullptr;
    std::optional<T> _key;
    Comparer* _comparer = nullptr;
};

template <class T>
Message::Dispatcher<T>& Message::Use() {
    std::unique_ptr<IDispatcher>& slot = Instance()._dispatchers[typeid(T)];
    if (!slot) {
        slot = std::make_unique<Dispatcher<T>>();
    }
    auto& dispatcher = static_cast<Dispatcher<T>&>(*slot);
    dispatcher.Clean();
    return dispatcher;
}

}  // namespace Fennick::Soft
