#pragma once

#include <cstdint>

namespace rq {

class Component;

/// The lists of components that want a call in each frame.
class Passes {
 public:
  enum Pass : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kStart, kCount };

  /// Lists a component that has begun to run: for its start, or for each pass that it wants.
  static void Enlist(Component& component);
  /// Takes a component out of one pass for good.
  static void Leave(Component& component, Pass pass);
  /// Notes that some listed component has stopped running.
  static void MarkStale();
  /// Forgets the components that have stopped running. Must come before their memory is freed.
  static void Tidy();

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

 private:
  template <Pass pass>
  static void Run();
};

}  // namespace rq
