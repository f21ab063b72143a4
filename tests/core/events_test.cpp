/*
 * Registers listeners under number, text and event-type keys, dispatches to them, and reads from
 * the trace or from `Ear::heard` who was called and in which order. The tests settle when two
 * registrations are the same listener, what ends a dispatch early, and how a listener comes and
 * goes with its object. The last one follows the dispatcher itself through a scene load and its
 * own destruction.
 */
#include "core/core_test.h"
#include "core/events/event_listeners.h"

namespace rq {
namespace {

using EventDispatcherExtension::RegisterListener;
using EventBus = CoreTest;

struct WaveCleared final : EventParams {
  int wave = 0;
};

struct Ear final : Component {
  static Ref<Ear> Create() { return GameObject::Create()->AddComponent<Ear>(); }

  void Plain() { heard += "p"; }
  void Other() { heard += "o"; }
  void Valued(const std::any& value) { heard += std::to_string(std::any_cast<int>(value)); }
  void Typed(const WaveCleared* event) { heard += event ? std::to_string(event->wave) : "none"; }

  std::string heard;
};

TEST_F(EventBus, AListenerIsItsObjectAndItsFunction) {
  std::vector<Ref<Ear>> ears;
  for (int i = 0; i < 500; ++i) {
    Ear* ear = ears.emplace_back(Ear::Create()).Get();
    // The second `Plain` has the object and function of the first and is not added again, so an
    // ear hears one "p" per dispatch.
    for (const auto method : {&Ear::Plain, &Ear::Other, &Ear::Plain}) EventDispatcher::AddListener(6, {ear, method});
    EventDispatcher::AddListener(6, {ear, &Ear::Valued});
  }
  EventDispatcher::RemoveListener(6, {ears[0].Get(), &Ear::Other});
  EventDispatcher::Instance()->Dispatch(EventKey::OnCoinChange, 5);
  // The text "6" and the number 6 are different keys: no ear hears the 7.
  EventDispatcher::Dispatch("6", 7);
  for (const auto ear : ears) EXPECT_EQ(ear->heard, ear == ears[0] ? "p5" : "po5");

  const ValueCallback kept = Mark("kept");
  // A closure equals its copies, but not another one built the same way. So one removal clears
  // `kept`, the fresh `Mark("a")` removes nothing, and both "a" listeners answer.
  for (const auto& closure : {kept, kept, ValueCallback(Mark("a")), ValueCallback(Mark("a"))}) {
    EventDispatcher::AddListener("key", closure);
  }
  EventDispatcher::RemoveListener("key", Mark("a"));
  EventDispatcher::RemoveListener("key", kept);
  EventDispatcher::Dispatch("key");
  EXPECT_EQ(trace, "aa");
}

TEST_F(EventBus, AFailureOrAChangeOfTheKeysListenersEndsTheDispatch) {
  EventDispatcher::AddListener(1, [] { throw IoError("boom"); });
  EventDispatcher::AddListener(1, Mark("unreached"));
  EXPECT_THROW(EventDispatcher::Dispatch(1), IoError);

  std::optional<ValueCallback> leaver;
  // The closure reads its captured string after removing itself, so its captures must outlive the
  // removal. The last of forty letters gives one "x".
  leaver = [&, farewell = std::string(40, 'x')] {
    EventDispatcher::RemoveListener(2, *leaver);
    trace += farewell.substr(39);
  };
  EventDispatcher::AddListener(2, *leaver);
  EXPECT_THROW(EventDispatcher::Dispatch(2), InvalidOperationError);
  EventDispatcher::Dispatch(2);

  EventDispatcher::AddListener(3, [&] {
    for (int i = 0; i < 50; ++i) EventDispatcher::AddListener(3, Mark("unreached"));
  });
  EXPECT_THROW(EventDispatcher::Dispatch(3), InvalidOperationError);

  // Dropping the whole key, or adding to another one, does not count as a change to the list being
  // walked, so the second listener is still called.
  EventDispatcher::AddListener(4, [] {
    EventDispatcher::RemoveListener(4);
    EventDispatcher::AddListener(5, [] {});
  });
  EventDispatcher::AddListener(4, Mark(" reached"));
  EventDispatcher::Dispatch(4);
  EXPECT_EQ(trace, "x reached");
}

TEST_F(EventBus, OnlyAKeyThatItDoesNotKnowIsReported) {
  const ValueCallback listener = Mark("heard");
  EventDispatcher::AddListener(1, listener);
  EventDispatcher::RemoveListener(1, listener);
  EventDispatcher::Dispatch(1, 8, true);
  // Removing the last listener left key 1 known, and this drops the key itself. Only the last
  // dispatch both meets an unknown key and passes `true`, so the one message names action 9.
  EventDispatcher::RemoveListener(1);
  EventDispatcher::Dispatch(1, 8);
  EventDispatcher::Dispatch(1, 9, true);
  EXPECT_EQ(log.Count("No dispatch"), 1);
  EXPECT_EQ(log.Count("[EventDispatcherInt32] No dispatch to send: (key:1, action:9)"), 1);
}

TEST_F(EventBus, EveryRegistrationOfAnObjectFollowsItsLife) {
  const auto ear = Ear::Create();
  RegisterListener(*ear, 1, Mark("a"));
  RegisterListener(*ear, "text", Mark("b"));
  // With `false` the listener stays while the object is inactive. The others leave and rejoin
  // behind it, which turns "aCb" into "Cab".
  RegisterListener(*ear, 1, Mark("C"), false);
  RegisterListener<WaveCleared>(*ear, {ear.Get(), &Ear::Typed});
  WaveCleared cleared;
  cleared.wave = 3;
  const auto dispatchAll = [&] {
    EventDispatcher::Dispatch(1);
    EventDispatcher::Dispatch("text");
    EventDispatcher::Dispatch(cleared);
    return TakeTrace();
  };

  EXPECT_EQ(dispatchAll(), "aCb");
  ear->Object().SetActive(false);
  EXPECT_EQ(dispatchAll(), "C");
  ear->Object().SetActive(true);
  EXPECT_EQ(dispatchAll(), "Cab");
  // Without an event the typed listener gets null. The two 3s before it come from the rounds with
  // an active object.
  EventDispatcher::Dispatch<WaveCleared>();
  EXPECT_EQ(ear->heard, "33none");

  EventDispatcher::AddListener(1, {ear, Mark("orphan")});
  ear->Object().DestroyImmediate();
  EXPECT_EQ(dispatchAll(), "");
}

TEST_F(EventBus, TheDispatcherIsMadeOnceKeptAcrossScenesAndReplacedWhenDestroyed) {
  const auto first = EventDispatcher::Instance();
  // The scene brings a dispatcher of its own, which gives way to the first, while its object
  // `Second` stays.
  LoadScene("objects: [{name: Second, EventDispatcher: {}}]");
  Step();
  EXPECT_EQ(EventDispatcher::Instance(), first);
  EXPECT_FALSE(Find("Second")->GetComponent<EventDispatcher>());

  first->DestroyImmediate();
  EXPECT_TRUE(EventDispatcher::Instance());
  EXPECT_EQ(Scenes::FindAll<EventDispatcher>().size(), 1U);
}

}  // namespace
}  // namespace rq
