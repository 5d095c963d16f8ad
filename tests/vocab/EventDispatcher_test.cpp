/*
 * Exercises an event bus that keeps a list of listeners per event ID and calls them with a
 * std::any parameter when the event is posted. Most tests register listeners built by the
 * recorder, post, and compare the recorded names with the expected order. A listener is identified
 * by its receiver pointer plus an operation, so a test can remove one by building an equal one
 * afresh. The later tests cover changes made while a post is running, listeners bound to member
 * functions, and the shared instance reached from several threads.
 */
#include "vocab/EventDispatcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace lexitro {
namespace {

// Records which listener ran, so order and duplicates show.
struct Recorder {
  std::vector<std::string> calls;
  // The name serves both as the listener's operation and as the text logged, so equal arguments
  // give equal identities. The callback keeps a pointer to this Recorder, which must therefore
  // stay alive and in place while a listener made here can still be called.
  Listener Make(const void* receiver, const std::string& name) {
    return Listener(receiver, name, [this, name](const std::any&) { calls.push_back(name); });
  }
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so registrations and recorded calls do
  // not carry over.
  EventDispatcher bus;
  Recorder rec;
  // Just the addresses matter, as receiver identities; the values are not read.
  int a = 0, b = 0;  // two receiving objects
};

TEST_F(EventDispatcherTest, PostingAnEventNobodyRegisteredDoesNothing) {
  bus.PostEvent(EventID::WinLevel);
  // A post must not create a list as a side effect of looking one up.
  EXPECT_FALSE(bus.HasEntry(EventID::WinLevel));
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderWithTheParameter) {
  int seen = 0;
  bus.RegisterListener(EventID::UpdateCoin, rec.Make(&a, "A"));
  // Written out by hand because callbacks from Make ignore their parameter. The any_cast needs
  // exactly the posted type: 42 is an int, and any other type would throw std::bad_any_cast.
  bus.RegisterListener(EventID::UpdateCoin, Listener(&b, "B", [&](const std::any& p) {
                         rec.calls.push_back("B");
                         seen = std::any_cast<int>(p);
                       }));
  bus.PostEvent(EventID::UpdateCoin, 42);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(seen, 42);
}

TEST_F(EventDispatcherTest, DuplicateIsCalledTwiceAndOneRemovalLeavesOne) {
  bus.RegisterListener(EventID::LoadLevel, rec.Make(&a, "A"));
  bus.RegisterListener(EventID::LoadLevel, rec.Make(&a, "A"));
  bus.PostEvent(EventID::LoadLevel);
  EXPECT_EQ(rec.calls.size(), 2u);

  bus.RemoveListener(EventID::LoadLevel, rec.Make(&a, "A"));  // built again: same identity
  // Without this clear the record would still hold the two earlier calls and end with three.
  rec.calls.clear();
  bus.PostEvent(EventID::LoadLevel);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventDispatcherTest, RemovalTakesTheLastOccurrence) {
  // Both "A" registrations log the same text, so this flag is what tells the first one from the
  // last.
  bool firstRan = false;
  bus.RegisterListener(EventID::NextLevel, Listener(&a, "A", [&](const std::any&) {
                         rec.calls.push_back("A");
                         firstRan = true;
                       }));
  bus.RegisterListener(EventID::NextLevel, rec.Make(&b, "B"));
  bus.RegisterListener(EventID::NextLevel, rec.Make(&a, "A"));
  // The list is A, B, A at this point. Dropping the last A leaves A, B; dropping the first would
  // leave B, A and firstRan false.
  bus.RemoveListener(EventID::NextLevel, rec.Make(&a, "A"));
  bus.PostEvent(EventID::NextLevel);
  // The first registration (with its own callback) survives, ahead of B.
  EXPECT_TRUE(firstRan);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventDispatcherTest, IdentityNeedsBothReceiverAndOperation) {
  bus.RegisterListener(EventID::WinLevel, rec.Make(&a, "A"));
  // Each of these two removals matches one half of the identity and must leave the registered
  // listener alone.
  bus.RemoveListener(EventID::WinLevel, rec.Make(&b, "A"));  // other receiver
  bus.RemoveListener(EventID::WinLevel, rec.Make(&a, "B"));  // other operation
  bus.PostEvent(EventID::WinLevel);
  EXPECT_EQ(rec.calls.size(), 1u);
}

TEST_F(EventDispatcherTest, RemovingUnknownListenersOrFromMissingListsChangesNothing) {
  bus.RemoveListener(EventID::UseItem, rec.Make(&a, "A"));
  // Removing from an event without a list must not create that list.
  EXPECT_FALSE(bus.HasEntry(EventID::UseItem));
  bus.RegisterListener(EventID::UseItem, rec.Make(&a, "A"));
  bus.RemoveListener(EventID::UseItem, rec.Make(&b, "never"));
  EXPECT_EQ(bus.ListenerCount(EventID::UseItem), 1u);
}

TEST_F(EventDispatcherTest, EmptiedListIsDroppedByTheNextPostAndCanBeCreatedAgain) {
  bus.RegisterListener(EventID::SkipLevel, rec.Make(&a, "A"));
  bus.RemoveListener(EventID::SkipLevel, rec.Make(&a, "A"));
  EXPECT_TRUE(bus.HasEntry(EventID::SkipLevel));  // stays until a post
  // The post finds a list with nothing in it, calls nobody and erases the entry.
  bus.PostEvent(EventID::SkipLevel);
  EXPECT_FALSE(bus.HasEntry(EventID::SkipLevel));
  EXPECT_TRUE(rec.calls.empty());

  // Registering after the drop starts a new list, so B runs alone and A does not come back.
  bus.RegisterListener(EventID::SkipLevel, rec.Make(&b, "B"));
  bus.PostEvent(EventID::SkipLevel);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventDispatcherTest, NoneAndAbsentListenersAreIgnored) {
  bus.RegisterListener(EventID::None, rec.Make(&a, "A"));
  EXPECT_FALSE(bus.HasEntry(EventID::None));
  // A default-constructed Listener counts as absent, and registering it leaves no empty list
  // behind.
  bus.RegisterListener(EventID::WinLevel, Listener());
  EXPECT_FALSE(bus.HasEntry(EventID::WinLevel));
  bus.RemoveListener(EventID::None, rec.Make(&a, "A"));
  bus.PostEvent(EventID::None);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(EventDispatcherTest, ChangesMadeDuringAPostTakeEffectFromTheNextPost) {
  // Declared before it is assigned so that the lambda can capture it by reference and pass it to
  // RemoveListener from inside its own call.
  Listener self;
  self = Listener(&a, "self", [&](const std::any&) {
    rec.calls.push_back("self");
    bus.RemoveListener(EventID::ShowPopup, self);
    bus.RegisterListener(EventID::ShowPopup, rec.Make(&b, "added"));
  });
  bus.RegisterListener(EventID::ShowPopup, self);
  bus.RegisterListener(EventID::ShowPopup, rec.Make(&b, "second"));

  // The running post works through the listeners it started with: "second" still runs although the
  // list changed before its turn, and "added" has to wait.
  bus.PostEvent(EventID::ShowPopup);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"self", "second"}));

  rec.calls.clear();
  bus.PostEvent(EventID::ShowPopup);
  // "self" is gone by now, so nothing registers "added" again and it appears once, behind
  // "second".
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"second", "added"}));
}

// The two methods add different amounts, 1 and 100, so the total shows which one ran.
struct Receiver {
  int hits = 0;
  void OnEvent(const std::any&) { ++hits; }
  void OnOther(const std::any&) { hits += 100; }
};

TEST_F(EventDispatcherTest, MemberListenersCompareByObjectAndMethod) {
  Receiver r1, r2;
  bus.RegisterListener(EventID::WinLevel, Listener::Of(&r1, &Receiver::OnEvent));
  bus.RegisterListener(EventID::WinLevel, Listener::Of(&r2, &Receiver::OnEvent));
  // The object matches but the method does not, so r1 stays registered; the next line matches both
  // and removes r2.
  bus.RemoveListener(EventID::WinLevel, Listener::Of(&r1, &Receiver::OnOther));
  bus.RemoveListener(EventID::WinLevel, Listener::Of(&r2, &Receiver::OnEvent));
  bus.PostEvent(EventID::WinLevel);
  EXPECT_EQ(r1.hits, 1);
  EXPECT_EQ(r2.hits, 0);
}

TEST(SingletonObjectTest, ConcurrentFirstAccessesShareOneBus) {
  std::vector<std::thread> threads;
  // One slot per thread, sized before any thread starts, so the threads write to separate elements
  // and the vector does not reallocate under them.
  std::vector<EventDispatcher*> seen(8, nullptr);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop goes on changing i while the thread runs.
    threads.emplace_back([&seen, i] { seen[i] = &SingletonObject::Instance(); });
  }
  // Joining makes the slots ready to read, and destroying a std::thread that is still joinable
  // would end the program.
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<EventDispatcher*>(seen.begin(), seen.end()).size(), 1u);
}

}  // namespace
}  // namespace lexitro
