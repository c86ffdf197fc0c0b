#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/messages/Message.h"

namespace Fennick::Soft {

// A subscriber class's place in the delivery of one key, for a dispatcher ordered with
// OrderBy(OrderByAttribute<K>::COMPARER). A class is marked with Declare; the mark belongs to that exact
// class.
template <class K>
class OrderByAttribute {
public:
    OrderByAttribute(K messageKey, int executionOrder)
        : messageKey(std::move(messageKey)), executionOrder(executionOrder) {}

    template <class Subscriber>
    static void Declare(K messageKey, int executionOrder) {
        Declared()[typeid(Subscriber)].emplace_back(std::move(messageKey), executionOrder);
    }

    // Missing subscribers last; marked ones before unmarked ones, in ascending executionOrder; unmarked
    // ones in no particular order.
    class Comparer : public Message::Dispatcher<K>::Comparer {
    public:
        int Compare(Message::ICallback* x, Message::ICallback* y) const override {
            if (!x || !y) {
                return (x ? 0 : 1) - (y ? 0 : 1);
            }
            const OrderByAttribute* a = Find(*x, this->keyComparer);
            const OrderByAttribute* b = Find(*y, this->keyComparer);
            if (a && b) {
                return (a->executionOrder > b->executionOrder) - (a->executionOrder < b->executionOrder);
            }
            return a ? -1 : (b ? 1 : 0);
        }
    };

    static inline Comparer COMPARER;

    K messageKey;
    int executionOrder;

private:
    static std::unordered_map<std::type_index, std::vector<OrderByAttribute>>& Declared() {
        static std::unordered_map<std::type_index, std::vector<OrderByAttribute>> declared;
        return declared;
    }

    static const OrderByAttribute* Find(const Message::ICallback& subscriber, const K& key) {
        const auto found = Declared().find(typeid(subscriber));
        if (found == Declared().end()) {
            return nullptr;
        }
        for (const OrderByAttribute& attribute : found->second) {
            if (attribute.messageKey == key) {
                return &attribute;
            }
        }
        return nullptr;
    }
};

using OrderByStringAttribute = OrderByAttribute<std::string>;
using OrderByTypeAttribute = OrderByAttribute<std::type_index>;

}  // namespace Fennick::Soft
