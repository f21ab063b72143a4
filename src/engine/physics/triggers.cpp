/*
 * Detects when pairs of colliders, at least one of them a trigger, come into contact, and calls
 * the handlers on both sides. Each step takes a snapshot of every enabled collider, tests the
 * pairs in which someone listens against the contacts of the step before, and queues the new ones
 * by time. Handlers run only after all tests are done, so what they change cannot disturb the
 * search.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "base/log.h"
#include "engine/physics/rigidbody_2d.h"

namespace rq {
namespace {

bool IsOn(Ref<Collider2D> collider) { return collider && collider->IsActiveAndEnabled(); }

bool Meet(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

/// The object of the collider's body, when that is not its own.
Ref<GameObject> BodyAbove(const Collider2D& collider) {
  const auto body = collider.AttachedBody();
  return body && &body->Object() != &collider.Object() ? &body->Object() : nullptr;
}

void Tell(Ref<GameObject> object, Collider2D& other) {
  // By index, because a handler may add or remove components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    auto* handler = dynamic_cast<TriggerHandler*>(component);
    if (handler && component->IsActiveAndEnabled() && !other.IsDestroyed()) {
      Log::Guard([&] { handler->OnTriggerEnter(other); });
    }
  }
}

void TellHandlersOf(Ref<Collider2D> collider, Ref<Collider2D> other) {
  if (!collider || !other) return;
  // Looked up before any handler runs, since one may destroy the collider.
  const auto bodyObject = BodyAbove(*collider);
  Collider2D& met = *other;
  Tell(collider->Object(), met);
  Tell(bodyObject, met);
}

}  // namespace

void Triggers::Step() {
  probes.clear();
  for (Collider2D* collider : Collider2D::Enabled()) probes.push_back(Look(*collider));

  // The last step's contacts become the reference, and those that still hold are copied back one
  // by one.
  std::swap(contacts, lastContacts);
  contacts.clear();
  begun.clear();
  for (size_t i = 0; i < probes.size(); ++i) {
    if (!probes[i].isHeard) continue;
    for (size_t j = 0; j < probes.size(); ++j) {
      // Tests each pair once: with 0 and 2 heard of three probes, the pairs are 0-1, 0-2 and 1-2.
      // The lower index goes first, because old contacts are looked up by their order too.
      if (j > i || !probes[j].isHeard) Test(probes[std::min(i, j)], probes[std::max(i, j)]);
    }
  }

  for (const Contact& contact : begun) {
    // An earlier handler in this loop may have switched off or destroyed either collider.
    if (!IsOn(contact.first) || !IsOn(contact.second)) continue;
    TellHandlersOf(contact.first, contact.second);
    TellHandlersOf(contact.second, contact.first);
  }
}

Triggers::Probe Triggers::Look(Collider2D& collider) {
  const Vec2 center = collider.Center();
  // Overwrites the stored centre, so a second look in the same step would see no travel and
  // nothing fresh.
  const auto lastCenter = std::exchange(collider.lastCenter, center);
  // A collider seen for the first time, or one that isn't continuous, counts as not having
  // travelled, so only its present place matters.
  const Vec2 travel = collider.continuous ? center - lastCenter.value_or(center) : Vec2(0);
  const Shape shape = collider.WorldShape();
  const Rect bounds = BoundsOf(shape);
  const auto bodyObject = BodyAbove(collider);
  return {
      .collider = &collider,
      .body = collider.AttachedBody(),
      .shape = shape,
      .travel = travel,
      .reach = {glm::min(bounds.min, bounds.min - travel), glm::max(bounds.max, bounds.max - travel)},
      .isFresh = !lastCenter,
      .isHeard = collider.Object().TryComponent<TriggerHandler>() ||
                 (bodyObject && bodyObject->TryComponent<TriggerHandler>()),
  };
}

void Triggers::Test(const Probe& first, const Probe& second) {
  if (!first.collider->isTrigger && !second.collider->isTrigger) return;
  if (&first.collider->Object() == &second.collider->Object() || (first.body && first.body == second.body)) return;

  Contact contact{.first = first.collider, .second = second.collider, .frame = Time::FrameCount()};
  const bool isFresh = first.isFresh || second.isFresh;
  const auto last = std::ranges::find_if(
      lastContacts, [&](const Contact& old) { return old.first == contact.first && old.second == contact.second; });

  if (!isFresh && last != lastContacts.end()) {
    // Something that went through a wall and was turned round there is still in that one contact on its way back.
    const float gap = GapBetween(first.shape, second.shape);
    // A contact lasts while the shapes overlap, while a gap is shrinking, or, once there was a
    // gap, for the rest of the frame in which it began. From a gap of 3 to 2 it stays; from 0 to 2
    // it ends.
    if (gap == 0 || gap < last->gap || (last->gap > 0 && last->frame == contact.frame)) {
      contacts.emplace_back(*last).gap = gap;
    }
    // A known pair never begins anew in the same step, even when its contact has just been
    // dropped.
    return;
  }

  if (!Meet(first.reach, second.reach)) return;
  // Treats the second as still and gives the first the relative motion, ending where both are now:
  // if they travelled 5 and 1 to the right, the first starts 4 to the left.
  const Vec2 from = isFresh ? Vec2(0) : second.travel - first.travel;
  const auto impact = Sweep(first.shape, from, Vec2(0), second.shape);
  if (!impact) return;
  contact.gap = GapBetween(first.shape, second.shape);
  contact.fraction = impact->fraction;
  contacts.push_back(contact);
  // Sorted by fraction, so handlers hear of contacts in the order in which they happened within
  // the step; ties keep the order of finding.
  begun.insert(std::ranges::upper_bound(begun, contact.fraction, {}, &Contact::fraction), contact);
}

}  // namespace rq
