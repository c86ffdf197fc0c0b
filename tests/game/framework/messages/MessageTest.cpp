#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/GameTestWorld.h"
#include "game/framework/errors/InvalidConversionError.h"
#include "game/framework/messages/Message.h"
#include "game/framework/messages/MessageShortcut.h"
#include "game/framework/messages/OrderByAttribute.h"

namespace message_test {

using Fennick::Soft::Message;

std::vector<std::string> calls;

class IOnCarry : public virtual Message::ICallback {
public:
    static constexpr const char* kKey = "CarryChanged";
    virtual void OnCarry(int boxes) = 0;
};

class IOnToast : public virtual Message::ICallback {
public:
    virtual void OnToast(const std::string& text) = 0;
};

// A plain subscriber with a name, answering both callbacks; `react` runs inside its OnCarry.
class Hud : public IOnCarry, public IOnToast {
public:
    explicit Hud(std::string name) : name(std::move(name)) {}
    void OnCarry(int boxes) override {
        calls.push_back(name + ".OnCarry " + std::to_string(boxes));
        if (react) {
            react();
        }
    }
    void OnToast(const std::string& text) override { calls.push_back(name + ".OnToast " + text); }

    std::string name;
    std::function<void()> react;
};

class Shelf : public IOnCarry {
public:
    void OnCarry(int boxes) override { calls.push_back("Shelf.OnCarry " + std::to_string(boxes)); }
};

// Subscribes when created and never unsubscribes: the dispatcher must drop it once it is destroyed.
class Forgetful : public engine::Component, public IOnCarry {
public:
    void Awake() override { Message::Use<std::string>().With(this).Sub(IOnCarry::kKey); }
    void OnCarry(int) override { calls.push_back(GetGameObject().Name() + ".OnCarry"); }
};

void PublishCarry(int boxes) {
    Message::Use<std::string>().Event(IOnCarry::kKey).Execute<IOnCarry>([boxes](IOnCarry& c) {
        c.OnCarry(boxes);
    });
}

void Subscribe(Message::ICallback* subscriber, const std::string& key = IOnCarry::kKey) {
    Message::Use<std::string>().With(subscriber).Sub(key);
}

void Unsubscribe(Message::ICallback* subscriber, const std::string& key = IOnCarry::kKey) {
    Message::Use<std::string>().With(subscriber).UnSub(key);
}

class MessageTest : public testing_support::GameTestWorld {
protected:
    MessageTest() { calls.clear(); }
    Hud a{"A"};
    Hud b{"B"};
    Hud c{"C"};
};

TEST_F(MessageTest, DeliversInSubscriptionOrderAndResubscribingMovesToTheEnd) {
    for (Hud* hud : {&a, &b, &c}) {
        Subscribe(hud);
    }
    PublishCarry(1);
    Unsubscribe(&b);
    Subscribe(&b);
    PublishCarry(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1", "B.OnCarry 1", "C.OnCarry 1", "A.OnCarry 2",
                                               "C.OnCarry 2", "B.OnCarry 2"}));
}

// The error text of the second subscription; empty when it was accepted.
template <class Subscribe>
std::string SecondSubscriptionError(Subscribe subscribe) {
    subscribe();
    try {
        subscribe();
    } catch (const Fennick::Soft::DuplicateSubscriptionError& error) {
        return error.what();
    }
    return {};
}

TEST_F(MessageTest, SubscribingTwiceNamesTheClassAndKeyAndKeepsOneSubscription) {
    Shelf shelf;
    EXPECT_EQ(SecondSubscriptionError([&] { Subscribe(&shelf); }),
              "message_test.Shelf has been existed with CarryChanged");
    EXPECT_EQ(SecondSubscriptionError([&] { Fennick::Soft::MessageShortcut::Sub<Shelf, IOnCarry>(&shelf); }),
              "message_test.Shelf has been existed with message_test.IOnCarry");
    PublishCarry(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"Shelf.OnCarry 3"}));
}

TEST_F(MessageTest, StringAndTypeKeysNeverMeet) {
    Subscribe(&a);
    Fennick::Soft::MessageShortcut::Sub<Hud, IOnCarry>(&b);
    PublishCarry(1);
    Fennick::Soft::MessageShortcut::Execute<IOnCarry>([](IOnCarry& c) { c.OnCarry(2); });
    Fennick::Soft::MessageShortcut::UnSub<Hud, IOnCarry>(&b);
    Fennick::Soft::MessageShortcut::Execute<IOnCarry>([](IOnCarry& c) { c.OnCarry(3); });
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1", "B.OnCarry 2"}));
}

TEST_F(MessageTest, UnknownKeysAndAbsentSubscribersAreIgnored) {
    Message::Use<std::string>().Event("NobodyListens").Execute<IOnCarry>([](IOnCarry& c) { c.OnCarry(1); });
    Unsubscribe(&a, "NobodyListens");
    Subscribe(&a);
    Unsubscribe(&b);
    PublishCarry(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1"}));
}

TEST_F(MessageTest, SubscribersOfSeveralClassesAndKeysAreEachCalledAsThePublishedCallback) {
    Shelf shelf;
    Message::Use<std::string>().With(&a).Sub(IOnCarry::kKey, "Toast");
    Subscribe(&shelf);
    Subscribe(&b, "Toast");
    PublishCarry(4);
    Message::Use<std::string>().Event("Toast").Execute<IOnToast>([](IOnToast& t) { t.OnToast("hi"); });
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A.OnCarry 4", "Shelf.OnCarry 4", "A.OnToast hi", "B.OnToast hi"}));
}

TEST_F(MessageTest, SubscriberWithoutTheCallbackFailsAtItsTurn) {
    Shelf shelf;
    Subscribe(&a, "Toast");
    Subscribe(&shelf, "Toast");
    Subscribe(&b, "Toast");
    EXPECT_THROW(
        Message::Use<std::string>().Event("Toast").Execute<IOnToast>([](IOnToast& t) { t.OnToast("hi"); }),
        framework::InvalidConversionError);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnToast hi"}));
}

TEST_F(MessageTest, NestedPublishesCompleteBeforeTheOuterDeliveryGoesOn) {
    Subscribe(&a);
    Subscribe(&b);
    Subscribe(&c, "Toast");
    bool again = true;
    a.react = [&] {
        Message::Use<std::string>().Event("Toast").Execute<IOnToast>(
            [](IOnToast& t) { t.OnToast("nested"); });
        if (std::exchange(again, false)) {
            PublishCarry(9);
        }
    };
    PublishCarry(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1", "C.OnToast nested", "A.OnCarry 9",
                                               "C.OnToast nested", "B.OnCarry 9", "B.OnCarry 1"}));
}

TEST_F(MessageTest, ChangingTheDeliveredListFromACallbackStopsTheDelivery) {
    Shelf shelf;
    struct Case {
        const char* what;
        std::function<void()> react;
    };
    const std::vector<Case> cases{
        {"subscribe another", [&] { Subscribe(&shelf); }},
        {"unsubscribe itself", [&] { Unsubscribe(&a); }},
        {"unsubscribe the next", [&] { Unsubscribe(&b); }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        framework::StaticSlots::ResetAll();
        calls.clear();
        Subscribe(&a);
        Subscribe(&b);
        a.react = change.react;
        EXPECT_THROW(PublishCarry(1), Fennick::Soft::SubscriberListModifiedError);
        EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1"}));
    }
    // Changing other keys from a callback is allowed.
    framework::StaticSlots::ResetAll();
    calls.clear();
    Subscribe(&a);
    Subscribe(&b);
    a.react = [&] { Subscribe(&shelf, "Toast"); };
    PublishCarry(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 2", "B.OnCarry 2"}));
}

TEST_F(MessageTest, ErrorInACallbackEndsTheDeliveryAndReachesThePublisher) {
    Subscribe(&a);
    Subscribe(&b);
    a.react = [] { throw std::runtime_error("shelf full"); };
    EXPECT_THROW(PublishCarry(1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCarry 1"}));
}

TEST_F(MessageTest, DestroyedComponentIsNeverCalled) {
    engine::GameObject::Create("Early")->AddComponent<Forgetful>();
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    doomed->AddComponent<Forgetful>();
    Subscribe(&a);
    engine::GameObject* late = engine::GameObject::Create("Late");
    late->AddComponent<Forgetful>();
    engine::GameObject::Create("Last")->AddComponent<Forgetful>();

    engine::Object::Destroy(doomed);
    Step();
    PublishCarry(1);
    // Destroyed by an earlier subscriber while the delivery runs.
    a.react = [late] { engine::Object::DestroyImmediate(late); };
    PublishCarry(2);
    a.react = nullptr;
    PublishCarry(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"Early.OnCarry", "A.OnCarry 1", "Late.OnCarry", "Last.OnCarry",
                                               "Early.OnCarry", "A.OnCarry 2", "Last.OnCarry",
                                               "Early.OnCarry", "A.OnCarry 3", "Last.OnCarry"}));
}

TEST_F(MessageTest, OrderByAttributeSortsForGood) {
    class Ranked : public Hud {
        using Hud::Hud;
    };
    Fennick::Soft::OrderByStringAttribute::Declare<Ranked>(IOnCarry::kKey, 5);
    Fennick::Soft::OrderByStringAttribute::Declare<Shelf>("Toast", -1);
    Ranked ranked("R");
    Shelf shelf;
    Subscribe(&a);
    Subscribe(&shelf);
    Subscribe(&ranked);
    Message::Use<std::string>()
        .Event(IOnCarry::kKey)
        .OrderBy(Fennick::Soft::OrderByStringAttribute::COMPARER)
        .Execute<IOnCarry>([](IOnCarry& c) { c.OnCarry(1); });
    PublishCarry(2);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "R.OnCarry 1") << "the only subscriber marked for this key goes first";
    EXPECT_EQ(calls[3], "R.OnCarry 2") << "the sorted order stays";
}

}  // namespace message_test
