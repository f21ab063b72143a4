#pragma once

#include <cstdint>

#include "engine/assets/fields.h"
#include "engine/scene/callback.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/slabs.h"
#include "engine/scene/time.h"
#include "engine/scene/timeline.h"

namespace rq {

/// A piece of an object's behaviour. The engine calls its hooks on the main thread; one that throws is logged.
/// Components come from the scene's blocks, so that those made together lie together.
class Component : public Entity, public InSlabs {
 public:
  GameObject& Object() const { return *object; }
  Transform& GetTransform() const { return *transform; }

  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }
  /// Whether `Awake` has been called.
  bool IsAwake() const { return awake; }

  /// Runs the timeline up to its first wait. It ends when this component is disabled or destroyed; on one that is not
  /// active and enabled it does not start, and an error is logged.
  TimelineHandle StartTimeline(Timeline timeline);
  void StopAllTimelines();

  /// Removes this component only; the object stays.
  void DestroyImmediate() final;

  /// Lower runs earlier in each pass. Must not change.
  virtual int ExecutionOrder() const { return 0; }

 protected:
  /// Once, when the object is first active, enabled or not. All that wake together do so before any `OnEnable`.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if it ever woke. References to it still hold.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// It has its fields and its place in the scene, after a load, a clone or `AddComponent`. Parents come first, and all
  /// before any `Awake`. Also called on inactive objects, but not in templates.
  virtual void OnLoaded() {}
  /// `SetParent` has moved its own object. Also called while asleep.
  virtual void OnParentChanged(bool /*stayedInWorld*/) {}
  /// A child was added, removed, moved, activated or deactivated. Also called while asleep.
  virtual void OnChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Passes;
  friend class TimelineRunner;
  friend class World;

  // A component that does not override one of these leaves that pass at the first call, and then costs nothing.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  void Wake();
  /// Calls `OnEnable` or `OnDisable` if one is due.
  void RefreshRunning();
  /// Runs the last hooks.
  void Finish();

  GameObject* object = nullptr;
  Transform* transform = nullptr;  ///< Its object's, so that a pass that moves things need not read the object.
  bool running = false;            ///< Between `OnEnable` and `OnDisable`.
  bool enabled = true;
  bool awake = false;
  bool started = false;
  bool finished = false;
  std::uint8_t wantedPasses = 0xff;
  std::uint8_t listedPasses = 0;
  int timelineCount = 0;
};

}  // namespace rq
