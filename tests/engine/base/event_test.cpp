/*
 * Covers the order in which events call their subscribers, the tie between a subscription and its
 * owner, and what is left of a Ref once its target is gone. The listeners append a letter to one
 * shared string. The text that Raise returns is therefore the order of the calls.
 */
#include <gtest/gtest.h>

#include "engine/core.h"

namespace {

struct Listener : Object {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char letter;
};

class EventTest : public testing::Test {
protected:
    std::string Raise() {
        heard.clear();
        event();
        return heard;
    }

    // Declared before the listeners, which bind a reference to it while they are constructed.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Event<> event;
};

}  // namespace

TEST_F(EventTest, RemovalTakesOneSubscriptionOfThatObjectAndMethod) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Shout);
    EXPECT_EQ(Raise(), "aba!");
    // Takes the latest match: "aba!" becomes "ab!", whereas dropping the first would leave "ba!".
    event.Remove(&a, &Listener::Hear);
    event.Remove(&b, &Listener::Shout);
    EXPECT_EQ(Raise(), "ab!");
    event.RemoveAll(&a);
    EXPECT_EQ(Raise(), "b");
    event.Set(&a, &Listener::Shout);
    EXPECT_EQ(Raise(), "!");
}

TEST_F(EventTest, ARaiseKeepsItsSnapshotAndMayReenter) {
    event.Add(&a, [&] {
        // Replaces the list under the running raise. The nested raise sees just the new entry and
        // writes "!", then the outer one goes on with its old list and writes "a".
        event.Set(&b, &Listener::Shout);
        event();
    });
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "!a");
}

TEST_F(EventTest, SkipsAnOwnerDestroyedDuringTheRaise) {
    auto doomed = std::make_unique<Listener>(heard, 'x');
    event.Add([&] { doomed.reset(); });
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, AThrowSkipsTheRest) {
    event.Add([] { throw std::runtime_error("no"); });
    event.Add(&a, &Listener::Hear);
    EXPECT_THROW(event(), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST(QueryTest, GivesTheLastAnswer) {
    Query<int, int> query;
    EXPECT_EQ(query(3), 0);
    query.Add([](int x) { return x + 1; });
    query.Add([](int x) { return x * 10; });
    EXPECT_EQ(query(3), 30);
}

TEST(RefTest, StaysAKeyAfterItsTargetIsGoneAndItsSlotIsTaken) {
    auto first = std::make_unique<Object>();
    const Ref<Object> stale = first.get();
    const OrderedMap<Ref<Object>, int> map{{stale, 1}};
    first.reset();
    Object second;

    EXPECT_FALSE(stale);
    EXPECT_TRUE(stale == nullptr);
    EXPECT_THROW(*stale, std::runtime_error);
    EXPECT_TRUE(map.Contains(stale));
    // A new object must not equal the stale key, even if it takes over the old one's place.
    EXPECT_FALSE(map.Contains(Ref<Object>(second)));
}
